// The lighter a thing really is, the larger it is painted.
#include "design/Level65.h"
#include "levels/level.h"
#include "levels/typed_answer.h"

class UI_Level65 final : public Level<design::Level65> {
public:
    void Init() override {
        askForAnswer(*m_n211, *m_n209, [this](const std::string& answer) {
            answer == "43215" ? quickWin(Guard::Blocker) : showWrong();
        });
    }
};

template struct ui::Binding<UI_Level65>;
