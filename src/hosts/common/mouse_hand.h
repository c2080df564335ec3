#pragma once

#include <vector>

#include "engine/canvas.h"
#include "engine/lifetime.h"

namespace hosts {

// Makes fingers out of one mouse. Its pointers are negative, clear of a touch screen's own.
// Points are on the stage.
class MouseHand {
public:
    void press(engine::Vec2 point);
    void move(engine::Vec2 point);
    void release();
    // Leaves a finger where the mouse is, or lifts the one that was left there.
    void pin();
    // The next press is pinned; asked again, all pinned fingers are lifted.
    void togglePinning();
    bool isPinning() const { return pinsNextPress_ || !pins_.empty(); }
    void liftAll();
    // Scrolls the list under the mouse; elsewhere, spreads or closes two fingers.
    void turnWheel(float notches);

    void update();
    void draw(engine::Canvas& canvas, const engine::Matrix& view) const;

private:
    struct Pin {
        int pointer;
        engine::Vec2 point;
        engine::Owner target;
    };
    struct Pinch {
        engine::Vec2 centre;
        float gap = 0;  // 0 while there is none
        float wantedGap = 0;
        double idleSeconds = 0;
    };

    void liftPins(const std::function<bool(const Pin&)>& which);
    bool liftPinAtMouse();
    void updatePinch();
    void endPinch();

    engine::Vec2 mouse_;
    int pointer_ = -10;
    bool isDown_ = false;
    bool pinsNextPress_ = false;
    std::vector<Pin> pins_;
    Pinch pinch_;
};

}  // namespace hosts
