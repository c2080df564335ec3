#pragma once

#include "design/ShopKeys2Layer.h"

// The start-up offer of forty keys together with the removal of ads.
class UI_ShopKeys2Layer final : public design::ShopKeys2Layer {
public:
    void ShowPop();
};
