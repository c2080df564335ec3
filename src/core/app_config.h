#pragma once

#include <string>
#include <vector>

#include "core/player.h"
#include "core/records.h"

// The tables, the progress and the wallet of this run.
class AppConfig {
public:
    AppConfig() = delete;

    static inline bool isDebugLog = false;
    static inline std::vector<TipsProperty> tipsPropertyList;
    static inline std::vector<EveryDayProperty> everyDayPropertyList;
    static inline std::vector<TaskInfoProperty> taskInfoPropertyList;
    // Element k - 1 is player level k.
    static inline std::vector<LevelState> levelStateList;
    static inline std::vector<TaskState> taskStateList;
    // The player level being played; 0 before the first.
    static inline int currentSelectedLevel = 0;
    static inline Player myPlayer;

    // Writes only while isDebugLog is set.
    static void Log(const std::string& message);

    // The highest player level that may be started.
    static int getLevelMax();
    // These two take a player level, and throw std::out_of_range for one that does not exist.
    static int getLevelState(int level);
    static void setLevelState(int level, int state);
    // Spends when negative; the caller checks the balance.
    static void addKeys(int num);

    // For whoever changed one of these in place.
    static void storeLevelStates();
    static void storeTaskStates();
    static void storePlayer();

    // Back to how it was before start-up.
    static void reset();
};
