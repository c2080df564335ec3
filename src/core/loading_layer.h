#pragma once

#include "design/LoadingLayer.h"

// Covers the screen while an ad or a purchase is under way.
class UI_LoadingLayer final : public design::LoadingLayer {
public:
    // Shows it above everything for t seconds.
    void ShowAndRemove(float t);
};
