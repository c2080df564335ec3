// Three faces of the die show, but all six have dots.
#include "design/Level56.h"
#include "levels/counter.h"
#include "levels/level.h"

// Judges the counter's number itself rather than the text on its display.
class UI_Level56 final : public Level<design::Level56> {
public:
    void Init() override {
        const CounterControls controls{.plus = m_n175,
                                       .minus = m_n174,
                                       .display = m_n176,
                                       .clean = m_n177,
                                       .cleanLabel = m_n179,
                                       .sure = m_n172,
                                       .sureLabel = m_n178};
        // All six faces add up to 1 + 2 + 3 + 4 + 5 + 6 = 21, so a count of just the visible ones
        // falls short.
        askForCount(num, controls, [this] { num == 21 ? win(Guard::Blocker) : showWrong(); });
    }

private:
    int num = 0;
};

template struct ui::Binding<UI_Level56>;
