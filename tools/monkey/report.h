#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace monkey {

// The game did what it must never do.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How deep a run got. A run without a fault says little unless these are high.
struct Report {
    int events = 0;
    std::map<std::string, int> counts;
    std::set<int> levelsPlayed, levelsWon;
};

}  // namespace monkey
