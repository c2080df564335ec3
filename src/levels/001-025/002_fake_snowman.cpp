// Five snowmen and a penguin in disguise: its feet give it away.
#include "design/Level99.h"
#include "levels/level.h"

class UI_Level99 final : public Level<design::Level99> {
public:
    void Init() override {
        m_n365->onClick.set([this] { win(Guard::Blocker); });  // the penguin
        wrongOnTap(*m_n364);                                   // the rest of the picture
    }
};

template struct ui::Binding<UI_Level99>;
