#pragma once

#include "design/xinshoulibaoComp.h"

// The new-user gift: two keys for a video, once.
class UI_xinshoulibaoComp final : public design::xinshoulibaoComp {
public:
    UI_xinshoulibaoComp& Init();

private:
    void GetKey();
};
