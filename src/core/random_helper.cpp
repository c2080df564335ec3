/*
 * Builds digit strings from the current engine's random source.
 */
#include "core/random_helper.h"

#include "engine/engine.h"

// A length of zero or less gives an empty string.
std::string RandomHelper::GenerateRandomCode(int length) {
    std::string code;
    for (int i = 0; i < length; ++i) {
        // The bound 10 is left out, so each draw adds exactly one digit.
        code += std::to_string(engine::current().random.range(0, 10));
    }
    return code;
}
