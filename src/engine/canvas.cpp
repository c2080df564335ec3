#include "engine/canvas.h"

#include <algorithm>

namespace engine {

Color Paint::tint(Color color) const {
    if (greyed) {
        color.red = color.green = color.blue =
            static_cast<std::uint8_t>((color.red * 77 + color.green * 150 + color.blue * 29) >> 8);
    }
    color.alpha = static_cast<std::uint8_t>(color.alpha * std::clamp<double>(alpha, 0, 1));
    return color;
}

float rasterDetail(const Matrix& matrix, float viewScale) {
    const float scale = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    const float doublings = std::ceil(std::log2(scale / viewScale / 1.2F));
    return viewScale * std::exp2(std::clamp(doublings, -1.0F, 2.0F));
}

}  // namespace engine
