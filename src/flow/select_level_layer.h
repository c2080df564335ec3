#pragma once

#include "design/SelectLevelLayer.h"

// The level list, and the one road into a level.
class UI_SelectLevelLayer final : public design::SelectLevelLayer {
public:
    void Init();
    // Redraws the list from the level states, and scrolls to the current level.
    void updateLevelInfo();
    void RenderListItem(int num, ui::Component& item);
    void onClickItem(const ui::Event& context);
    void MyPlayer_playerKeysChangeEventHandler();

    // Starts AppConfig::currentSelectedLevel in a new level screen, in place of any other.
    static void StartCurrentLevel();

private:
    void goBack();
};
