/*
 * Connects an input and its confirm plate to a judge, and upper-cases text.
 */
#include "levels/typed_answer.h"

#include "core/language.h"

void askForAnswer(ui::TextInput& input, ui::Component& plate, ui::Text& plateLabel,
                  const std::function<void(const std::string&)>& judge) {
    input.setPrompt(translated("Enter answer", "输入答案"));
    plateLabel.setText(translated("Sure", "确定"));
    plate.onClick.set([&input, judge] { judge(input.text()); });
    // Submitting fires the plate's click, so both ways of confirming reach judge through one
    // handler.
    input.onSubmit.set([&plate] { plate.onClick.fire(); });
}

std::string upperCased(std::string text) {
    // Bytes outside a to z stay as they are.
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') {
            letter = static_cast<char>(letter - 'a' + 'A');
        }
    }
    return text;
}
