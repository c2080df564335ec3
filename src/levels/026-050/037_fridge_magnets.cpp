// A 9 stands in for the g of the alphabet.
#include "design/Level64.h"
#include "levels/level.h"
#include "levels/typed_answer.h"

class UI_Level64 final : public Level<design::Level64> {
public:
    void Init() override {
        askForAnswer(*m_n211, *m_n209, [this](const std::string& answer) {
            upperCased(answer) == "G" ? quickWin(Guard::Blocker) : showWrong();
        });
    }
};

template struct ui::Binding<UI_Level64>;
