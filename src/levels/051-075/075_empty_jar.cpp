// After the first sweet the jar is no longer empty.
#include "design/Level26.h"
#include "levels/level.h"
#include "levels/typed_answer.h"

// The typed answer is compared as text, so only "1" is right. It swaps the empty jar for the one
// with the sweet before the win, and anything else is wrong.
class UI_Level26 final : public Level<design::Level26> {
public:
    void Init() override {
        askForAnswer(*m_n363, *m_n362, [this](const std::string& answer) {
            answer == "1" ? dropInOneSweet() : showWrong();
        });
    }

private:
    ui::Object& emptyJar() { return *m_n364; }
    ui::Object& jarWithSweet() { return *m_n365; }

    void dropInOneSweet() {
        jarWithSweet().setVisible(true);
        emptyJar().setVisible(false);
        win(Guard::Blocker, {.seconds = 1.0});
    }
};

template struct ui::Binding<UI_Level26>;
