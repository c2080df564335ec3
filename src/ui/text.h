#pragma once

#include "ui/object.h"
#include "ui/text_layout.h"

namespace ui {

// Words that wrap in their box, and shrink when they must. It takes no touches.
class Text : public Object {
public:
    const std::string& text() const { return text_; }
    virtual void setText(const std::string& text);
    // The lines as they are drawn.
    const TextLayout& layout();

    void setSize(Vec2 size) override;
    std::string kind() const override { return "text field"; }
    void apply(const Properties& properties) override;

protected:
    void drawSelf(engine::Canvas& canvas, const engine::Paint& paint) override;
    float fontSize() const { return fontSize_; }
    engine::Color color() const { return color_; }
    // Where a line of that width starts.
    float lineStart(float lineWidth) const { return (width() - lineWidth) * alignment_.x; }

private:
    std::string text_;
    float fontSize_ = 36;
    engine::Color color_;
    Vec2 alignment_{0.5F, 0.5F};
    bool keepsEnd_ = false;  // too long to read whole, it shows its end
    TextLayout layout_;
    bool layoutIsStale_ = true;
};

}  // namespace ui
