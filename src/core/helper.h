#pragma once

#include "ui/object.h"

class Helper {
public:
    // Whether two siblings overlap, each taken as its position and its size times its scale.
    static bool AABBColliderBoxCheck(const ui::Object& com1, const ui::Object& com2);
};
