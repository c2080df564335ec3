#pragma once

#include <vector>

#include "levels/level_frame.h"

// What the levels about fitting pieces together share.

constexpr double glideSeconds = 0.5;

// A piece, and the sibling that it belongs on.
struct Fit {
    ui::Object* piece;
    const ui::Object* place;
};

// Each piece glides onto its place when dropped over it, and back to where it was picked up when
// not. `onAllFitted` runs whenever a glide onto a place ends with every piece in place.
void fitIntoPlaces(LevelFrame& level, const std::vector<Fit>& fits, const Action& onAllFitted);

// Two pieces that belong together, the second at `offset` from the first.
struct Pair {
    ui::Object* first;
    ui::Object* second;
    Vec2 offset;
};

// Dropping either on the other solves the level. It glides into line, and then `onJoined` runs.
void joinOnDrop(LevelFrame& level, const Pair& pair, Guard guard, const Action& onJoined);
