// No present cheers the snowman up. He lives in a snow globe: shake it.
#include "design/Level97.h"
#include "levels/level.h"

class UI_Level97 final : public Level<design::Level97> {
public:
    void Init() override {
        drag(*m_n383);  // the teddy
        drag(*m_n382);  // the drum
        drag(*m_n385);  // the milk
        awaitMotion(Motion::Shake, [this] { sucess(); });
    }

private:
    void drag(ui::Object& decoy) { makeDecoy(decoy); }

    void sucess() {
        m_n384->setVisible(true);   // the flurry
        m_n386->setVisible(false);  // the still globe
        win(Guard::Blocker);
    }
};

template struct ui::Binding<UI_Level97>;
