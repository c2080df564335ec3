// The boat is a toy until two fingers spread it to its full size.
#include "design/Level36.h"
#include "levels/level.h"
#include "levels/pinch.h"

// Every pinch report changes the boat by one step, and its new scale is then read back to see
// whether the level is won.
class UI_Level36 final : public Level<design::Level36> {
public:
    void Init() override {
        setMultiTouch(true);
        pinch.watch(boat(), [this](Pinch::Way way) { resizeBoat(way); });
    }

private:
    static constexpr float step = 0.1F;
    static constexpr float smallest = 0.5F;
    static constexpr float fullSize = 1;

    ui::Object& boat() const { return *m_n304; }

    void resizeBoat(Pinch::Way way) {
        if (way == Pinch::Way::Apart) {
            growBy(boat(), step);
        } else if (boat().scale().x > smallest) {
            growBy(boat(), -step);
        }
        // Tested with >= because repeated steps of 0.1F need not land exactly on 1.
        if (boat().scale().x >= fullSize) {
            win(Guard::Lock);
        }
    }

    Pinch pinch;
};

template struct ui::Binding<UI_Level36>;
