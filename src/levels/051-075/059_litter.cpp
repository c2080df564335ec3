// Eight bits of litter in a park, three of them posing as scenery.
#include "design/Level42.h"
#include "levels/circles.h"
#include "levels/level.h"

class UI_Level42 final : public Level<design::Level42> {
public:
    void Init() override {
        pickUpOnTap(*m_n11, *m_n1);  // the bag
        pickUpOnTap(*m_n12, *m_n9);  // the apple core
        pickUpOnTap(*m_n13, *m_n5);  // the banana peel
        pickUpOnTap(*m_n14, *m_n7);  // the newspaper
        pickUpOnTap(*m_n15, *m_n8);  // the juice box
        pickUpOnTap(*m_n16, *m_n3);  // the bottle
        pickUpOnTap(*m_n17, *m_n6);  // the cup
        pickUpOnTap(*m_n18, *m_n4);  // the can
    }

private:
    // It marks each find, and takes no part in the win.
    ui::Object& tick() const { return *m_n21; }

    void pickUpOnTap(ui::Object& spot, ui::Object& litter) {
        spot.onClick.set([this, &spot, &litter] {
            flashTick(litter.position());
            litter.setVisible(false);
            markFound(spot);
            checkSucess();
        });
    }

    void flashTick(Vec2 at) {
        const Pop pop;
        tick().setPosition(at);
        tick().tweenScale({pop.scale, pop.scale}, pop.seconds).onComplete([this] {
            tick().setScale({0, 0});
        });
    }

    void checkSucess() {
        if (allFound({m_n11, m_n12, m_n13, m_n14, m_n15, m_n16, m_n17, m_n18})) {
            win();
        }
    }
};

template struct ui::Binding<UI_Level42>;
