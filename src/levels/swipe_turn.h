#pragma once

#include <functional>

#include "ui/object.h"

// Turns an object a notch for each move of a finger that came down on it: clockwise for a move to
// the right, anticlockwise for any other. Keep it as a member of the level.
class SwipeTurn {
public:
    // At each release `judge` is given the rotation less whole turns, with its sign.
    void attach(ui::Object& object, std::function<void(float degrees)> judge);

private:
    void round(ui::Object& object, ui::Vec2 finger);

    ui::Vec2 lastpos;  // (0, 0) until the swipe has moved
};
