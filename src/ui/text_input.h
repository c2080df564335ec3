#pragma once

#include "engine/input.h"
#include "ui/text.h"

namespace ui {

// One editable line on a plate of its own. A touch gives it the focus.
class TextInput : public Text {
public:
    // Shown while it is empty.
    const std::string& prompt() const { return prompt_; }
    void setPrompt(const std::string& prompt) { change(prompt_, prompt); }
    void setText(const std::string& text) override;
    bool hasFocus() const;

    Listener onSubmit{*this};  // the Enter key

    std::string kind() const override { return "text input"; }
    void apply(const Properties& properties) override;
    void edit(const engine::Keystroke& keystroke);

protected:
    void drawSelf(engine::Canvas& canvas, const engine::Paint& paint) override;
    Object* hitSelf(Vec2 point) override { return box().contains(point) ? this : nullptr; }

private:
    void insert(const std::string& typed);
    void erase(std::size_t from, std::size_t to);

    std::string prompt_;
    std::string composition_;
    std::size_t caret_ = 0;  // in bytes
    int maxLength_ = 12;
    engine::Shape plate_;
    engine::Color focusColor_, promptColor_;
};

}  // namespace ui
