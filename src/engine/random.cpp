#include "engine/random.h"

#include <limits>

namespace engine {

std::uint32_t Random::next() {
    // A counter through a bit mixer: small, and good from any seed.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>(bits >> 32);
}

int Random::range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    return span <= 0 ? low : static_cast<int>(low + next() % span);
}

float Random::range(float low, float high) {
    const double fraction = static_cast<double>(next()) / std::numeric_limits<std::uint32_t>::max();
    return static_cast<float>(low + (high - low) * fraction);
}

}  // namespace engine
