#pragma once

#include <string>

#include "hosts/native/raster_cache.h"

namespace native {

// Stretches the picture over that many pixels. Throws std::runtime_error for a damaged one.
Surface rasteriseSvg(const std::string& svg, int width, int height, bool greyed);

}  // namespace native
