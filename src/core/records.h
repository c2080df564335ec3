#pragma once

#include <string>
#include <vector>

// The rows of the three text tables, and the progress that is kept between runs. The field names
// are also the JSON member names.

// One level's texts. Row 100 - k of the table belongs to player level k.
struct TipsProperty {
    int index = 0;  // the number of the level's class, UI_Level<index>
    std::string question{};
    std::string content{};    // the hint
    std::string passLevel{};  // the explanation on the win panel
};

struct LevelState {
    static constexpr int locked = 0;
    static constexpr int current = 1;
    static constexpr int passed = 2;

    int index = 0;  // the player level, from 1
    int state = locked;
    bool tipshowed = false;  // the hint was bought
};

struct TaskInfoProperty {
    std::string taskid{};  // a decimal k: the task is to pass level 10 k
    std::string taskContent{};
    int rewardKey = 0;
};

struct TaskState {
    std::string taskid{};
    bool isFinished = false;  // the reward was claimed
};

// One sign-in day's reward.
struct EveryDayProperty {
    int dayindex = 0;
    int daykey = 0;
};

struct EveryDayPropertyCallback {
    std::vector<EveryDayProperty> property;
};

// One sign-in day's progress.
struct Daylabel {
    int dayindex = 0;  // from 0
    bool ischecked = false;
};
