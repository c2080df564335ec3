/*
 * Draws wrapped text from a layout that is made lazily. Changes only mark the layout stale, and
 * the next call that needs the lines, drawing included, sets them afresh.
 */
#include "ui/text.h"

#include "engine/engine.h"
#include "ui/properties.h"

namespace ui {

void Text::setText(const std::string& text) {
    // Compared before change() overwrites text_; a layout already stale stays so.
    layoutIsStale_ = layoutIsStale_ || text != text_;
    change(text_, text);
}

const TextLayout& Text::layout() {
    if (layoutIsStale_) {
        engine::Typesetter& typesetter = engine::current().host.typesetter;
        layout_ = keepsEnd_ ? layOutEnd(text_, fontSize_, size(), typesetter)
                            : layOutText(text_, fontSize_, size(), typesetter);
        layoutIsStale_ = false;
    }
    return layout_;
}

void Text::setSize(Vec2 size) {
    Object::setSize(size);
    layoutIsStale_ = true;
}

void Text::apply(const Properties& properties) {
    Object::apply(properties);
    // Goes straight to the field, so an override of setText does not run.
    properties.read("text", text_);
    properties.read("fontSize", fontSize_);
    properties.read("color", color_);
    properties.read("align", alignment_.x);
    properties.read("valign", alignment_.y);
    properties.read("keepEnd", keepsEnd_);
    layoutIsStale_ = true;
}

void Text::drawSelf(engine::Canvas& canvas, const engine::Paint& paint) {
    const TextLayout& laidOut = layout();
    const float step = laidOut.fontSize * TextLayout::lineHeight;
    float top = (height() - step * static_cast<float>(laidOut.lines.size())) * alignment_.y;
    for (const auto& line : laidOut.lines) {
        const Vec2 start{lineStart(line.width), top + laidOut.fontSize * TextLayout::baseline};
        canvas.drawText(line.text, start, laidOut.fontSize, color_, paint);
        top += step;
    }
}

}  // namespace ui
