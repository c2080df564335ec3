// The bottles look alike and every guess is wrong. A shake gives the fizzy one away.
#include "design/Level69.h"
#include "levels/level.h"
#include "levels/wrong_at_piece.h"

class UI_Level69 final : public Level<design::Level69> {
public:
    void Init() override {
        for (ui::Object* bottle : {m_n262, m_n263, m_n264, m_n265}) {
            wrongAtOnTap(*this, *bottle);
        }
        awaitMotion(Motion::Shake, [this] { sucess(); });
    }

private:
    void sucess() {
        m_n260->setVisible(false);  // the calm stall
        m_n261->setVisible(true);   // the eruption
        win(Guard::Blocker);
    }
};

template struct ui::Binding<UI_Level69>;
