// The calculator lies upside down: ELLOL is 70773.
#include "design/Level74.h"
#include "levels/level.h"
#include "levels/typed_answer.h"

// Passes a typed answer to one check, which compares whole strings: "70773" wins and any other
// text is answered as wrong.
class UI_Level74 final : public Level<design::Level74> {
public:
    void Init() override {
        askForAnswer(*m_n300, *m_n299, *m_n299->m_n234, [this](const std::string& answer) {
            answer == "70773" ? win(Guard::Blocker) : showWrong();
        });
    }
};

template struct ui::Binding<UI_Level74>;
