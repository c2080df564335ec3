/*
 * Keeps levels, tasks and wallet in memory and writes them to Prefs as JSON. setLevelState() and
 * addKeys() store at once, the whole list or player each time.
 */
#include "core/app_config.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/prefs.h"
#include "core/record_json.h"
#include "engine/engine.h"

namespace {

LevelState& stateOf(int level) {
    // Level 1 is element 0. Level 0 or below wraps to a huge index, which at() rejects.
    return AppConfig::levelStateList.at(static_cast<std::size_t>(level) - 1);
}

}  // namespace

void AppConfig::Log(const std::string& message) {
    if (isDebugLog) {
        engine::logInfo(message);
    }
}

// Counts the passed levels up to the first locked or current one, plus one. Passed, passed,
// current gives 3. If all of 3 levels are passed, the count of 4 is cut to 3; an empty list gives
// 0.
int AppConfig::getLevelMax() {
    int highest = 1;
    for (const LevelState& level : levelStateList) {
        if (level.state == LevelState::locked || level.state == LevelState::current) {
            break;
        }
        if (level.state == LevelState::passed) {
            ++highest;
        }
    }
    return std::min(highest, static_cast<int>(levelStateList.size()));
}

int AppConfig::getLevelState(int level) {
    return stateOf(level).state;
}

void AppConfig::setLevelState(int level, int state) {
    stateOf(level).state = state;
    storeLevelStates();
}

void AppConfig::addKeys(int num) {
    // A stored count can be any int, and must not wrap round.
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits and then clamped: 2147483647 keys plus 1 stay 2147483647.
    const std::int64_t sum = std::int64_t{myPlayer.keys()} + num;
    myPlayer.setKeys(static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
    storePlayer();
}

void AppConfig::storeLevelStates() {
    Prefs::setLevelStatePrefs(record_json::write(levelStateList));
}

void AppConfig::storeTaskStates() {
    Prefs::setTaskInfoPrefs(record_json::write(taskStateList));
}

void AppConfig::storePlayer() {
    Prefs::setPlayerData(record_json::write(myPlayer));
}

// Clears memory only; what is stored in Prefs stays.
void AppConfig::reset() {
    isDebugLog = false;
    tipsPropertyList.clear();
    everyDayPropertyList.clear();
    taskInfoPropertyList.clear();
    levelStateList.clear();
    taskStateList.clear();
    currentSelectedLevel = 0;
    myPlayer = {};
}
