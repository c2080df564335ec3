#pragma once

#include "playtest/game.h"

namespace monkey {

// Taps what the path names in the front screen. False when no finger could reach it.
bool tapInFront(playtest::Game& game, const std::string& path);

// From wherever the game is to the title page, by taps alone. Throws Fault when it is stuck.
void returnToTitle(playtest::Game& game);

}  // namespace monkey
