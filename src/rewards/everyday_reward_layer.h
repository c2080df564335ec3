#pragma once

#include <string>

#include "design/EverydayRewardLayer.h"

struct TaskInfoProperty;
class UI_everydayItem;

// The sign-in page: thirty days, claimed in order and one a calendar day, above the gift rows.
class UI_EverydayRewardLayer final : public design::EverydayRewardLayer {
public:
    // Once a launch: a game left running past midnight opens no further day.
    void Init();

private:
    void MyPlayer_playerKeysChangeEventHandler();
    void goBack();

    void ConfigTaskReward();
    // The last row of the task table with that id, or null.
    static const TaskInfoProperty* getbyTaskid(const std::string& taskid);

    static void RenderListItem(int index, ui::Component& item);
    void updateState();
    void onClickItem(const ui::Event& event);
    void GetKeys();

    int biggestday = 0;  // the number of the last claimed day
    // The day whose claim waits for its video.
    int _indexday = 0;
    UI_everydayItem* uI_verydayItemTemp = nullptr;
};
