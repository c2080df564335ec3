#pragma once

#include "design/WinLevelLayer.h"

// The level screen's win panel: the explanation, Next, and a bonus key for a video. It is out of
// view until its m_t0 plays.
class UI_WinLevelLayer final : public design::WinLevelLayer {
public:
    void Init();
    // The bonus video's reward: a key, then on as if Next was pressed.
    void GetKey();

private:
    void goToNextLevel();
    void watchBonusVideo();
};
