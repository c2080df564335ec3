/*
 * Looks up the tips and state of the selected level and moves the selection on.
 */
#include "flow/current_level.h"

#include <algorithm>

#include "core/app_config.h"

namespace flow {

const TipsProperty& currentTips() {
    // Tips lie in reverse order: level 1 reads entry 99, level 100 entry 0.
    return AppConfig::tipsPropertyList.at(levelCount - AppConfig::currentSelectedLevel);
}

LevelState& currentState() {
    return AppConfig::levelStateList.at(AppConfig::currentSelectedLevel - 1);
}

bool isCurrentLevelPassed() {
    return currentState().state == LevelState::passed;
}

void selectNextLevel() {
    AppConfig::currentSelectedLevel = std::min(AppConfig::currentSelectedLevel + 1, levelCount);
}

}  // namespace flow
