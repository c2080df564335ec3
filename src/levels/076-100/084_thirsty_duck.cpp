// Pebbles in a bottle are for crows. A duck goes in the pond.
#include "design/Level17.h"
#include "levels/level.h"

// Bottle, pebble and duck share one answer to a bad drop: the piece slides back, and the cross
// comes after the slide. A duck dropped over the pond wins at once.
class UI_Level17 final : public Level<design::Level17> {
public:
    void Init() override {
        bang(*m_n367);  // bottle
        bang(*m_n365);  // pebble
        makeDraggable(duck(), [this] { dropDuck(); });
    }

private:
    ui::Object& duck() const { return *m_n368; }
    ui::Object& pond() const { return *m_n366; }

    void bang(ui::Object& decoy) {
        makeDraggable(decoy, [this, &decoy] { reject(decoy); });
    }

    void dropDuck() {
        if (overlaps(duck(), pond())) {
            win(Guard::Blocker);
        } else {
            reject(duck());
        }
    }

    void reject(ui::Object& piece) {
        // Home is where this drag picked the piece up, the default of makeDraggable().
        snapBack(piece).onComplete([this] { showWrong(); });
    }
};

template struct ui::Binding<UI_Level17>;
