// The bays run 2, 4, 6, ?, 10, but the number painted under the car is 9.
#include "design/Level8.h"
#include "levels/counter.h"
#include "levels/level.h"

// Plus, minus and Clean change i, and Sure has it judged: 9 wins, and other counts play the wrong
// transition. The car can be dragged at will, and the judging takes no notice of it.
class UI_Level8 final : public Level<design::Level8> {
public:
    void Init() override {
        const UI_KuangJia& panel = *m_n2;
        const CounterControls controls{.plus = panel.m_n1,
                                       .minus = panel.m_n2,
                                       .display = panel.m_n3,
                                       .clean = panel.m_n4,
                                       .cleanLabel = panel.m_n4->m_n1,
                                       .sure = panel.m_n5,
                                       .sureLabel = panel.m_n5->m_n1};
        const auto judge = [this] { i == 9 ? winBy(*m_win) : showWrongBy(*m_t0); };
        // i goes in by reference, so judge reads the current count at each press. Here minus at 0
        // gives -1.
        askForCount(i, controls, judge, {.goesBelowZero = true});
        car().setDraggable(true);
    }

private:
    ui::Object& car() const { return *m_n5; }

    int i = 0;
};

template struct ui::Binding<UI_Level8>;
