// The bird is drawn highest, but the sun is a good deal farther from the ground.
#include "design/Level3.h"
#include "levels/level.h"
#include "levels/pick_one.h"

class UI_Level3 final : public Level<design::Level3> {
public:
    void Init() override {
        const Choice giraffe{m_n157, m_t0};
        const Choice dog{m_n155, m_t1};
        const Choice bird{m_n158, m_t2};
        const Choice elephant{m_n156, m_t3};
        const Choice sun{m_n159, m_win};
        askToPickOne(*this, sun, {giraffe, dog, bird, elephant});
    }
};

template struct ui::Binding<UI_Level3>;
