// Each letter stands for its place in the alphabet, so 869 spells HFI.
#include "design/Level98.h"
#include "levels/level.h"
#include "levels/typed_answer.h"

class UI_Level98 final : public Level<design::Level98> {
public:
    void Init() override {
        askForAnswer(*m_n363, *m_n362, [this](const std::string& answer) {
            upperCased(answer) == "HFI" ? win(Guard::Blocker) : showWrong();
        });
    }
};

template struct ui::Binding<UI_Level98>;
