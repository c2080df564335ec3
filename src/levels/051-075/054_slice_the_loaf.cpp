// The last cut makes two slices, so nine cuts make ten.
#include "design/Level47.h"
#include "levels/level.h"
#include "levels/typed_answer.h"

class UI_Level47 final : public Level<design::Level47> {
public:
    void Init() override {
        useMarks(m_n76, m_n77, m_n78);
        askForAnswer(*m_n73, *m_n74, [this](const std::string& answer) {
            if (answer == "9") {
                win(Guard::Blocker);
            } else {
                showWrong({.then = [this] { resetAnswer(); }});
            }
        });
    }

private:
    // A right answer given while the cross was still up stays on show.
    void resetAnswer() {
        if (!isSolved()) {
            m_n73->setText("0");
        }
    }
};

template struct ui::Binding<UI_Level47>;
