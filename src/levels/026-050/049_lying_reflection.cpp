// Four animals at a lake, where the cat sees itself as a lion.
#include "design/Level52.h"
#include "levels/level.h"

class UI_Level52 final : public Level<design::Level52> {
public:
    void Init() override {
        wrongOnTap(*m_n153);                                   // the picture
        m_n154->onClick.set([this] { win(Guard::Blocker); });  // the lion
    }
};

template struct ui::Binding<UI_Level52>;
