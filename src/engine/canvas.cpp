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

}  // namespace engine
