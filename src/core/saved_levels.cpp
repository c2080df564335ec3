#include "core/saved_levels.h"

#include "core/record_json.h"

namespace saved_levels {
namespace {

using Element = record_json::Element<LevelState>;

bool isSound(const Element& element, int level) {
    const LevelState& record = element.record;
    return element.fits && record.index == level && record.state >= LevelState::locked &&
           record.state <= LevelState::passed;
}

// Levels are passed in order, so a later level that is open or passed says that this one was
// passed; otherwise it is open right after the passed ones, as a level start would leave it.
int likelyState(const std::vector<LevelState>& levels, const std::vector<bool>& sound,
                std::size_t at) {
    for (std::size_t later = at + 1; later < levels.size(); ++later) {
        if (sound[later]) {
            if (levels[later].state != LevelState::locked) {
                return LevelState::passed;
            }
            break;
        }
    }
    const bool followsPassed = at == 0 || levels[at - 1].state == LevelState::passed;
    return followsPassed ? LevelState::current : LevelState::locked;
}

}  // namespace

std::optional<Reading> read(const std::string& text, int count) {
    const std::optional<std::vector<Element>> elements = record_json::readEach<LevelState>(text);
    if (!elements || elements->size() != static_cast<std::size_t>(count)) {
        return std::nullopt;
    }
    Reading reading;
    std::vector<bool> sound;
    for (const Element& element : *elements) {
        reading.levels.push_back(element.record);
        sound.push_back(isSound(element, static_cast<int>(sound.size()) + 1));
    }
    for (std::size_t at = 0; at < sound.size(); ++at) {
        if (!sound[at]) {
            LevelState& level = reading.levels[at];
            level.index = static_cast<int>(at) + 1;
            level.state = likelyState(reading.levels, sound, at);
            reading.mended.push_back(level.index);
        }
    }
    return reading;
}

}  // namespace saved_levels
