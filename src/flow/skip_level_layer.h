#pragma once

#include "design/SkipLevelLayer.h"

// Offers a video in place of the two keys of a skip.
class UI_SkipLevelLayer final : public design::SkipLevelLayer {
public:
    // Yes leaves the dialog open, for the video's reward to close; no closes it.
    void ShowYN(const ui::Action& ClickYes, const ui::Action& ClickNo);
};
