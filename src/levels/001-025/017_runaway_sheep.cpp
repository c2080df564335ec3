// All but nine run off, so nine stay.
#include "design/Level84.h"
#include "levels/level.h"
#include "levels/typed_answer.h"

class UI_Level84 final : public Level<design::Level84> {
public:
    void Init() override {
        askForAnswer(*m_n363, *m_n362, [this](const std::string& answer) {
            answer == "9" ? win(Guard::Blocker) : showWrong();
        });
    }
};

template struct ui::Binding<UI_Level84>;
