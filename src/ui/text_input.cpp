/*
 * Edits and draws one line of text. The stage passes keystrokes in while this input has the focus;
 * they change the text, the caret or an unfinished composition, which is drawn at the caret but is
 * no part of text(). The caret is a byte offset into UTF-8 text and must stay on a character
 * boundary, so whatever changes the text has to move it to match.
 */
#include "ui/text_input.h"

#include <algorithm>

#include "engine/engine.h"
#include "ui/stage.h"
#include "ui/utf8.h"

namespace ui {
namespace {

constexpr float margin = 20;
constexpr float caretWidth = 4;

}  // namespace

void TextInput::setText(const std::string& text) {
    Text::setText(text);
    caret_ = text.size();
}

bool TextInput::hasFocus() const {
    return stage().focus() == this;
}

void TextInput::apply(const Properties& properties) {
    Text::apply(properties);
    properties.read("input", prompt_);
    prompt_ = withoutJoiners(prompt_);  // it is one line, drawn as it is
    properties.read("maxLength", maxLength_);
    properties.read("plateColor", plate_.fill);
    properties.read("rimColor", plate_.stroke);
    properties.read("focusColor", focusColor_);
    properties.read("promptColor", promptColor_);
    plate_.cornerRadius = 28;
    plate_.strokeWidth = 5;
}

void TextInput::edit(const engine::Keystroke& keystroke) {
    using Kind = engine::Keystroke::Kind;
    // Any keystroke ends the old composition; Compose then puts in the new one.
    composition_.clear();
    switch (keystroke.kind) {
        case Kind::Replace:
            // This leaves the caret at 0, and the new text then passes the same filter and length
            // limit as typing.
            setText("");
            [[fallthrough]];
        case Kind::Insert:
            insert(keystroke.text);
            break;
        case Kind::Compose:
            composition_ = keystroke.text;
            break;
        case Kind::Backspace:
            erase(utf8::previous(text(), caret_), caret_);
            break;
        case Kind::Delete:
            erase(caret_, utf8::next(text(), caret_));
            break;
        case Kind::Left:
            caret_ = utf8::previous(text(), caret_);
            break;
        case Kind::Right:
            caret_ = utf8::next(text(), caret_);
            break;
        case Kind::Home:
            caret_ = 0;
            break;
        case Kind::End:
            caret_ = text().size();
            break;
        case Kind::Enter:
            onSubmit.fire();
            break;
    }
    redraw();
}

void TextInput::drawSelf(engine::Canvas& canvas, const engine::Paint& paint) {
    engine::Shape plate = plate_;
    plate.box = box();
    plate.stroke = hasFocus() ? focusColor_ : plate_.stroke;
    canvas.drawShape(plate, paint);

    engine::Typesetter& typesetter = engine::current().host.typesetter;
    const std::string beforeCaret = text().substr(0, caret_) + composition_;
    const std::string typed = beforeCaret + text().substr(caret_);
    const bool prompts = typed.empty() && !hasFocus();
    const std::string& line = prompts ? prompt_ : typed;
    const float lineWidth = typesetter.widthOf(line);
    // Widths are measured at size 1. A box 400 wide has 360 free, so a line of width 12 gets at
    // most size 30. The lower bound of 1 avoids dividing by zero for an empty line.
    const float size = std::min(fontSize(), (width() - 2 * margin) / std::max(lineWidth, 1.0F));
    const float left = std::max(margin, lineStart(lineWidth * size + margin) + margin / 2);
    const float top = (height() - size * TextLayout::lineHeight) / 2;
    canvas.drawText(line, {left, top + size * TextLayout::baseline}, size,
                    prompts ? promptColor_ : color(), paint);

    // It does not blink: a screen at rest is still.
    if (hasFocus()) {
        const Vec2 corner{left + typesetter.widthOf(beforeCaret) * size, top};
        canvas.drawShape({{corner, {caretWidth, size * TextLayout::lineHeight}}, focusColor_},
                         paint);
    }
}

void TextInput::insert(const std::string& typed) {
    for (std::size_t at = 0; at < typed.size(); at = utf8::next(typed, at)) {
        const std::string character = typed.substr(at, utf8::next(typed, at) - at);
        // A joiner would not show, and would keep a typed answer from matching.
        const bool isShown =
            static_cast<unsigned char>(typed[at]) >= ' ' && character != wordJoiner;
        // The limit counts characters, while the caret counts bytes. With a limit of 5, "abc"
        // takes only "de" from "defg".
        if (isShown && static_cast<int>(utf8::length(text())) < maxLength_) {
            // The base version is called because this class's own setText would send the caret to
            // the end.
            Text::setText(std::string(text()).insert(caret_, character));
            caret_ += character.size();
        }
    }
}

void TextInput::erase(std::size_t from, std::size_t to) {
    Text::setText(std::string(text()).erase(from, to - from));
    // Fits both directions: Backspace moves the caret back to the start of the gap, and Delete has
    // it there already.
    caret_ = from;
}

}  // namespace ui
