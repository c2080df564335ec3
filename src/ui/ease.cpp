/*
 * Maps linear progress to eased progress, starting at 0 and ending exactly at 1.
 */
#include "ui/ease.h"

#include <cmath>
#include <numbers>

namespace ui {
namespace {

// A fall and three ever smaller hops, each a parabola that touches 1.
float bounce(float progress) {
    const float time = progress * 2.75F;
    // Equals 1 at a distance of halfWidth from middle and dips in between: the hop from 1 to 2
    // falls to 0.75 at 1.5.
    const auto hop = [time](float middle, float halfWidth) {
        return 1 + (time - middle) * (time - middle) - halfWidth * halfWidth;
    };
    if (time < 1) {
        return hop(0, 1);
    }
    if (time < 2) {
        return hop(1.5F, 0.5F);
    }
    return time < 2.5F ? hop(2.25F, 0.25F) : hop(2.625F, 0.125F);
}

}  // namespace

float eased(Ease curve, float progress) {
    if (progress >= 1) {
        return 1;
    }
    const float left = 1 - progress;
    switch (curve) {
        case Ease::Linear:
            break;
        case Ease::QuadIn:
            return progress * progress;
        case Ease::QuadOut:
            return 1 - left * left;
        case Ease::SineInOut:
            return (1 - std::cos(progress * std::numbers::pi_v<float>)) / 2;
        case Ease::BackOut:
            // Overshoots: with left at 0.5 this is 1 - 0.25 * (1.35 - 1.7) = 1.0875, before it
            // settles back to 1.
            return 1 - left * left * (2.7F * left - 1.7F);
        case Ease::BounceOut:
            return bounce(progress);
    }
    return progress;
}

}  // namespace ui
