#pragma once

#include <map>
#include <string>

#include "playtest/game.h"

namespace playtest {

// The scripts of tests/walkthroughs, by level. Each starts on its open level and ends on the win.
const std::map<int, std::string>& walkthroughs();

// From the title page of a first launch through every level by Next, by touches alone.
// Throws StepFailure, naming the level.
void playThrough(Game& game);

}  // namespace playtest
