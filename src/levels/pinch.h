#pragma once

#include <functional>

#include "ui/object.h"

// Two fingers on a piece. Each of their moves is one step, however far it went.
// Keep it as a member of the level that holds the piece.
class Pinch {
public:
    enum class Way { Apart, Together };

    // Takes over the piece's touches, so the toolkit does not drag it.
    void watch(ui::Object& piece, std::function<void(Way)> onStep);

    // A finger came down on the piece.
    ui::Action onGrab;
    // It moved to this point of the root, and is the only one on the screen.
    std::function<void(ui::Vec2)> onLoneMove;

private:
    void catchTouchMove(const ui::Event& event);
    void move(const ui::Event& event);

    std::function<void(Way)> onStep_;
    float dis = 0;  // between the two fingers at their last move; 0 before it
};

// Adds to the scale on both axes.
void growBy(ui::Object& piece, float step);
