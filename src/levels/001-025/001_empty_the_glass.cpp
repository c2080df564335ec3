// Everything on the table is a decoy: the glass empties when the phone is turned over.
#include "design/Level100.h"
#include "levels/level.h"

class UI_Level100 final : public Level<design::Level100> {
public:
    void Init() override {
        drag(*m_n371);  // the hammer
        drag(*m_n370);  // the book
        drag(*m_n369);  // the sun
        awaitMotion(Motion::UpsideDown, [this] { sucess(); });
    }

private:
    void drag(ui::Object& decoy) { makeDecoy(decoy); }

    void sucess() {
        m_n367->setVisible(false);  // the juice
        win(Guard::Blocker);
    }
};

template struct ui::Binding<UI_Level100>;
