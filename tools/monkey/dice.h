#pragma once

#include <iterator>

#include "engine/random.h"

namespace monkey {

// The player's own random numbers, apart from the game's.
class Dice : public engine::Random {
public:
    using Random::Random;

    bool oneIn(int cases) { return range(0, cases) == 0; }

    template <class Items>
    auto pick(const Items& items) {
        return items[range(0, static_cast<int>(std::size(items)))];
    }
};

}  // namespace monkey
