// Whoever overtakes the runner in second place is second, not first.
#include "design/Level2.h"
#include "levels/level.h"
#include "levels/pick_one.h"

class UI_Level2 final : public Level<design::Level2> {
public:
    void Init() override {
        const Choice first{m_n12, m_t0};
        const Choice second{m_n14, m_win};
        const Choice third{m_n16, m_t2};
        const Choice fourth{m_n17, m_t1};
        askToPickOne(*this, second, {first, third, fourth});
    }
};

template struct ui::Binding<UI_Level2>;
