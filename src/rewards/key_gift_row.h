#pragma once

#include "design/yaoshilibaoComp.h"

// The key gift: one key a video, as often as the player likes.
class UI_yaoshilibaoComp final : public design::yaoshilibaoComp {
public:
    UI_yaoshilibaoComp& Init();

private:
    void GetKey();
};
