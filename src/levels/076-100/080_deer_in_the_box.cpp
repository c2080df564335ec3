// The deer only fits once two fingers have stretched the box.
#include "design/Level21.h"
#include "levels/level.h"
#include "levels/pinch.h"

// Two fingers resize the box, one finger slides it, and the deer is judged when it is dropped. It
// must overlap the box while the box's scale is above 2.5; exactly 2.5 is still too small.
class UI_Level21 final : public Level<design::Level21> {
public:
    void Init() override {
        setMultiTouch(true);
        pinch.watch(crate(), [this](Pinch::Way way) { resizeCrate(way); });
        // Forgets the last finger position, or the box would jump by the gap between the old touch
        // and the new one.
        pinch.onGrab = [this] { offect.reset(); };
        pinch.onLoneMove = [this](Vec2 finger) { slideCrate(finger); };
        makeDraggable(deer(), [this] { dropDeer(); });
    }

private:
    static constexpr float step = 0.2F;
    static constexpr float smallest = 1;
    static constexpr float roomyAbove = 2.5F;
    static constexpr float largest = 4;
    static constexpr double settleSeconds = 0.3;

    ui::Object& crate() const { return *m_n380; }
    ui::Object& deer() const { return *m_n381; }

    void slideCrate(Vec2 finger) {
        // The first move after a grab has nothing to be measured from, so it is only recorded.
        if (offect) {
            crate().setPosition(crate().position() + finger - *offect);
        }
        offect = finger;
    }

    void resizeCrate(Pinch::Way way) {
        if (way == Pinch::Way::Apart && crate().scale().x < largest) {
            growBy(crate(), step);
        } else if (way == Pinch::Way::Together && crate().scale().x > smallest) {
            growBy(crate(), -step);
        }
    }

    void dropDeer() {
        if (overlaps(deer(), crate()) && crate().scale().x > roomyAbove) {
            // With the box at (100, 200) and 300 by 200 in actual size, the straw is at (250,
            // 336). A deer of 100 by 80 then moves to (200, 256).
            const Vec2 straw = crate().position() + crate().actualSize() * Vec2{0.5F, 0.68F};
            deer().tweenMove(straw - deer().size() * Vec2{0.5F, 1}, settleSeconds);
            win(Guard::Lock);
        } else {
            showWrong();
        }
    }

    Pinch pinch;
    std::optional<Vec2> offect;  // where the finger that slides the box last was
};

template struct ui::Binding<UI_Level21>;
