#pragma once

#include "ui/object.h"

class Helper {
public:
    // Whether two siblings overlap, each taken as the corner of its box, where it is drawn even
    // when its pivot is its anchor, and its size times its scale.
    static bool AABBColliderBoxCheck(const ui::Object& com1, const ui::Object& com2);
};
