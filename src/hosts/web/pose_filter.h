#pragma once

#include <optional>

#include "engine/input.h"

namespace web {

// Finds the phone's pose in the accelerometer's readings. A pose counts once gravity alone has
// pointed that way for a moment, so that the jolts of a shake do not turn the phone over.
class PoseFilter {
public:
    // Gives a pose while the phone is steadily in it.
    std::optional<engine::DeviceOrientation> read(engine::Acceleration reading, double seconds);

private:
    std::optional<engine::DeviceOrientation> candidate_;
    double candidateSince_ = 0;
};

}  // namespace web
