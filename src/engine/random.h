#pragma once

#include <cstdint>

namespace engine {

// Gives the same numbers from the same seed on every host.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint32_t next();
    // In [low, high): never high. An empty range gives low.
    int range(int low, int high);
    // In [low, high]: either end may come.
    float range(float low, float high);

private:
    std::uint64_t state_;
};

}  // namespace engine
