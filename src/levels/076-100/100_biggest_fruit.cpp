// The watermelon is drawn smallest, but it is the biggest fruit. Its win is the game's finale.
#include "design/Level1.h"
#include "levels/level.h"
#include "levels/pick_one.h"

class UI_Level1 final : public Level<design::Level1> {
public:
    void Init() override {
        askToPickOne(*this, {m_nXigua, m_win},
                     {{m_nApple, m_t0}, {m_nBananer, m_t1}, {m_nCaomei, m_t2}});
    }
};

template struct ui::Binding<UI_Level1>;
