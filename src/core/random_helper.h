#pragma once

#include <string>

class RandomHelper {
public:
    // That many random decimal digits.
    static std::string GenerateRandomCode(int length);
    static std::string GenerateVeryCode(int length) { return GenerateRandomCode(length); }
};
