#pragma once

#include <algorithm>
#include <vector>

#include "ui/object.h"

// Circles round the things to be found. They wait at alpha 0, where they still take touches.

inline void markFound(ui::Object& circle) {
    circle.setAlpha(1);
}

inline bool allFound(const std::vector<ui::Object*>& circles) {
    return std::all_of(circles.begin(), circles.end(),
                       [](const ui::Object* circle) { return circle->alpha() == 1; });
}
