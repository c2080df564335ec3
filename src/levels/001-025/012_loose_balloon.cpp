// Seven balloons on tangled strings, one of which stops short of the hand.
#include "design/Level89.h"
#include "levels/level.h"

class UI_Level89 final : public Level<design::Level89> {
public:
    void Init() override {
        wrongOnTap(*m_n385);                                        // the picture
        m_n386->onClick.set([this] { quickWin(Guard::Blocker); });  // the loose balloon
    }
};

template struct ui::Binding<UI_Level89>;
