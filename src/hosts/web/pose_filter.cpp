#include "hosts/web/pose_filter.h"

namespace web {
namespace {

using engine::DeviceOrientation;

constexpr double steadySeconds = 0.15;
constexpr float tremorInG = 0.3F;

std::optional<DeviceOrientation> poseOf(engine::Acceleration g) {
    if (std::abs(std::hypot(g.x, g.y, g.z) - 1) > tremorInG) {
        return std::nullopt;
    }
    // People lean a phone well back to look at it, so only one that is nearly flat lies flat.
    if (std::hypot(g.x, g.y) < 0.4F) {
        return g.z < 0 ? DeviceOrientation::FaceUp : DeviceOrientation::FaceDown;
    }
    // Between two poses it is in neither.
    constexpr float lead = 1.5F;
    if (std::abs(g.y) > std::abs(g.x) * lead) {
        return g.y < 0 ? DeviceOrientation::Portrait : DeviceOrientation::PortraitUpsideDown;
    }
    if (std::abs(g.x) > std::abs(g.y) * lead) {
        return g.x < 0 ? DeviceOrientation::LandscapeLeft : DeviceOrientation::LandscapeRight;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DeviceOrientation> PoseFilter::read(engine::Acceleration reading, double seconds) {
    if (const auto pose = poseOf(reading); pose != candidate_) {
        candidate_ = pose;
        candidateSince_ = seconds;
    }
    return seconds - candidateSince_ >= steadySeconds ? candidate_ : std::nullopt;
}

}  // namespace web
