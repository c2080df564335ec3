#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "playtest/rig.h"

namespace playtest {

// The words of one line of a script, taken from left to right. A bad one throws StepFailure.
class Step {
public:
    explicit Step(const std::string& line) : words_(line) {}

    bool hasMore();
    std::string word();
    double number();
    double numberOr(double fallback) { return hasMore() ? number() : fallback; }
    int integer() { return static_cast<int>(number()); }
    std::string rest();

    // Nothing for a word that is not of the form x,y.
    static std::optional<Vec2> pointIn(const std::string& word);

private:
    std::istringstream words_;
};

}  // namespace playtest
