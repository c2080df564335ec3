// The four prints are a dog's, a duck's, a bear's and a horse's. The cat's paw is on the cat.
#include "design/Level5.h"
#include "levels/level.h"
#include "levels/pick_one.h"

class UI_Level5 final : public Level<design::Level5> {
public:
    void Init() override {
        askToPickOne(*this, {m_ClickArea, m_win},
                     {{m_n14, m_t1}, {m_n15, m_t2}, {m_n16, m_t3}, {m_n17, m_t4}});
    }
};

template struct ui::Binding<UI_Level5>;
