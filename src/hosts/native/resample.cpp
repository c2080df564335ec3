/*
 * Fills a new surface by walking over its pixels and looking up, for each, the matching place in
 * the raster. The inverse matrix gives the place where a row starts and the step from one column
 * to the next, so the inner loop only adds whole numbers. Source then blends the four raster
 * pixels around that place.
 */
#include "hosts/native/resample.h"

#include <cstdint>

namespace native {
namespace {

using Pixel = std::uint32_t;

// Places in the raster are counted in 65,536ths of a pixel.
constexpr int fractionBits = 16;

std::int64_t fixed(float value) {
    return std::llround(value * (1 << fractionBits));
}

// Cairo's pending drawing must be flushed before the pixels are touched directly.
Pixel* pixelsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface));
}

// By the fraction of `place`, two channels at a time.
inline Pixel mix(Pixel from, Pixel to, std::int64_t place) {
    constexpr Pixel even = 0x00FF00FF;
    // The top eight bits of the fraction, 0 to 255. Halfway between 100 and 200 the share is 128,
    // and (100 * 128 + 200 * 128) >> 8 gives 150.
    const auto share = static_cast<Pixel>(place >> (fractionBits - 8) & 0xFF);
    const auto mixEven = [&](Pixel a, Pixel b) {
        // The weights add up to 256, so a channel needs at most 16 bits and never carries into its
        // neighbour.
        return ((a & even) * (256 - share) + (b & even) * share) >> 8 & even;
    };
    return mixEven(from, to) | mixEven(from >> 8, to >> 8) << 8;
}

struct Source {
    const Pixel* pixels;
    std::int64_t width;
    std::int64_t height;

    // Outside the raster all is transparent, which softens the picture's edges. The index takes
    // rows to have no padding, as in a 32-bit surface.
    Pixel at(std::int64_t column, std::int64_t row) const {
        const bool inside = column >= 0 && column < width && row >= 0 && row < height;
        return inside ? pixels[row * width + column] : 0;
    }

    Pixel sample(std::int64_t x, std::int64_t y) const {
        // The shift rounds down for negative places too: -0.25 is column -1 with a fraction of
        // 0.75.
        const std::int64_t column = x >> fractionBits;
        const std::int64_t row = y >> fractionBits;
        const Pixel a = at(column, row), b = at(column + 1, row);
        const Pixel c = at(column, row + 1), d = at(column + 1, row + 1);
        return a == b && a == c && a == d ? a : mix(mix(a, b, x), mix(c, d, x), y);
    }
};

}  // namespace

Surface resample(cairo_surface_t* raster, const engine::Matrix& matrix, int width, int height) {
    const Source source{pixelsOf(raster), cairo_image_surface_get_width(raster),
                        cairo_image_surface_get_height(raster)};
    const engine::Matrix toRaster = matrix.inverse();
    const std::int64_t stepX = fixed(toRaster.a);
    const std::int64_t stepY = fixed(toRaster.b);
    constexpr engine::Vec2 middle{0.5F, 0.5F};

    Surface result(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    Pixel* next = pixelsOf(result.get());
    for (int row = 0; row < height; ++row) {
        // Pixels are sampled at their centres. Unscaled, the first one maps to exactly 0; enlarged
        // twofold, it maps to 0.5 * 0.5 - 0.5 = -0.25.
        const auto start = toRaster * (engine::Vec2{0, static_cast<float>(row)} + middle) - middle;
        std::int64_t x = fixed(start.x);
        std::int64_t y = fixed(start.y);
        for (int column = 0; column < width; ++column, x += stepX, y += stepY) {
            *next++ = source.sample(x, y);
        }
    }
    // Cairo has to be told of pixels written behind its back.
    cairo_surface_mark_dirty(result.get());
    return result;
}

}  // namespace native
