#pragma once

#include "design/ShopKeysLayer.h"

// The key shop: a key for a video, three packs of keys, and a pack that also removes the ads.
class UI_ShopKeysLayer final : public design::ShopKeysLayer {
public:
    void Init();

private:
    void showRemoveAdsState();
};
