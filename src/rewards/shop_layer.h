#pragma once

#include "design/ShopLayer.h"

// The dialog that offers a key for a video.
class UI_ShopLayer final : public design::ShopLayer {
public:
    // Watching runs ClickYes and leaves the dialog open; closing runs ClickNo and removes it.
    void ShowYN(const ui::Action& ClickYes, const ui::Action& ClickNo);
};
