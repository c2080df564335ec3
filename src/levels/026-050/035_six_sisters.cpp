// The six sisters all have the same brother.
#include "design/Level66.h"
#include "levels/counter.h"
#include "levels/level.h"

// Takes a number from the counter and judges the text on its display when the player is sure.
class UI_Level66 final : public Level<design::Level66> {
public:
    void Init() override {
        const CounterControls controls{.plus = m_n231,
                                       .minus = m_n230,
                                       .display = m_n233,
                                       .clean = m_n232,
                                       .cleanLabel = m_n232->m_n233,
                                       .sure = m_n229,
                                       .sureLabel = m_n229->m_n234};
        // Six sisters share one brother, so the answer is 6 + 1 = 7, not 12. A display left blank
        // by Clean counts as wrong.
        const auto judge = [this] {
            m_n233->text() == "7" ? quickWin(Guard::Blocker) : showWrong();
        };
        askForCount(num, controls, judge, {.cleanLeavesBlank = true});
    }

private:
    int num = 0;
};

template struct ui::Binding<UI_Level66>;
