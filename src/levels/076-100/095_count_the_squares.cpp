// The eight panes are squares, and so are the three blocks of four.
#include "design/Level6.h"
#include "levels/counter.h"
#include "levels/level.h"

// The counter's buttons change i, and Sure has it judged: 8 panes and 3 blocks make 11, which
// wins, while other counts play the wrong transition.
class UI_Level6 final : public Level<design::Level6> {
public:
    void Init() override {
        const CounterControls controls{.plus = m_n1,
                                       .minus = m_n2,
                                       .display = m_n3,
                                       .clean = m_n5,
                                       .cleanLabel = m_n5->m_n1,
                                       .sure = m_n6,
                                       .sureLabel = m_n6->m_n1};
        const auto judge = [this] { i == 11 ? winBy(*m_win) : showWrongBy(*m_t0); };
        // The buttons click here, and the count stops at 0, since goesBelowZero stays off.
        askForCount(i, controls, judge, {.clicks = true});
    }

private:
    int i = 0;
};

template struct ui::Binding<UI_Level6>;
