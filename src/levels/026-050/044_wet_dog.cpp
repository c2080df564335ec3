// The towel is a decoy: dogs shake themselves dry.
#include "design/Level57.h"
#include "levels/level.h"

class UI_Level57 final : public Level<design::Level57> {
public:
    void Init() override {
        wrongOnTap(*m_n183);  // the towel; the dog itself takes taps without a word
        awaitMotion(Motion::Shake, [this] { sucess(); });
    }

private:
    void sucess() {
        m_n180->setVisible(false);  // the soaked coat
        m_n181->setVisible(false);  // the puddle
        win(Guard::Blocker);
    }
};

template struct ui::Binding<UI_Level57>;
