#pragma once

#include "engine/geometry.h"
#include "hosts/native/raster_cache.h"

namespace native {

// That many pixels of the raster as `matrix` places it, filtered bilinearly. For a turned picture
// this is several times quicker than Cairo, since it passes over flat colour without mixing.
Surface resample(cairo_surface_t* raster, const engine::Matrix& matrix, int width, int height);

}  // namespace native
