/*
 * Declares the title page's setup and its key count handler.
 */
#pragma once

#include "design/StartLayer.h"

// The title page.
class UI_StartLayer final : public design::StartLayer {
public:
    void Init();
    void MyPlayer_playerKeysChangeEventHandler();
};
