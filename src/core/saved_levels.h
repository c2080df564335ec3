#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records.h"

// The stored level states, read so that one damaged record spares the others.
namespace saved_levels {

struct Reading {
    std::vector<LevelState> levels;
    std::vector<int> mended;  // the player levels whose records were damaged, from 1
};

// Nothing when the text is not a list of `count` records. Otherwise every level; a damaged record
// takes the state that its neighbours make likely, and keeps its hint if that reads as bought.
std::optional<Reading> read(const std::string& text, int count);

}  // namespace saved_levels
