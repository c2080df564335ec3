/*
 * Splits a line into words through one stream, from which each call takes its share, so the order
 * of calls decides what each gets.
 */
#include "playtest/step.h"

namespace playtest {

bool Step::hasMore() {
    return !(words_ >> std::ws).eof();
}

std::string Step::word() {
    std::string word;
    if (!(words_ >> word)) {
        throw StepFailure("the step is incomplete");
    }
    return word;
}

double Step::number() {
    const std::string text = word();
    std::istringstream digits(text);
    double value = 0;
    // The test for eof makes 3px fail instead of passing as 3.
    if (!(digits >> value) || !digits.eof() || value < 0 || value > 1e6) {
        throw StepFailure(text + " is no number from 0 to a million");
    }
    return value;
}

std::string Step::rest() {
    std::string text;
    std::getline(words_ >> std::ws, text);
    return text;
}

std::optional<Vec2> Step::pointIn(const std::string& word) {
    std::istringstream text(word);
    Vec2 point;
    char comma = 0;
    // Unlike number, this allows negative values, which offsets need.
    const bool isPoint = text >> point.x >> comma >> point.y && comma == ',' && text.eof();
    return isPoint ? std::optional(point) : std::nullopt;
}

}  // namespace playtest
