#pragma once

#include "core/records.h"

// The player level that AppConfig::currentSelectedLevel names.
namespace flow {

inline constexpr int levelCount = 100;

// Level classes count down as player levels count up, so this leads from either to the other.
constexpr int mirroredNumber(int number) {
    return levelCount + 1 - number;
}

const TipsProperty& currentTips();
LevelState& currentState();
bool isCurrentLevelPassed();
// After the last level comes the last level again.
void selectNextLevel();

}  // namespace flow
