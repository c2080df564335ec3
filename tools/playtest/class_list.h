#pragma once

#include <string>

namespace playtest {

// The game's registered classes with their children, as a JSON array. Needs a running game.
std::string describeClasses();

}  // namespace playtest
