/*
 * Parses the SVG text, draws it into a new surface of the wanted size and, if asked, turns the
 * finished pixels grey. Handles own the parsed picture and the drawing context, so both are
 * released when an exception leaves the function.
 */
#include "hosts/native/svg_raster.h"

#include <librsvg/rsvg.h>

#include <span>
#include <stdexcept>

#include "engine/canvas.h"

namespace native {
namespace {

// Alpha stays as it is. The multiplication copies one byte into all three colour channels: 0x80
// becomes 0x808080. The count must not exceed the pixels of the surface, whose rows are taken as
// one run.
void makeGrey(cairo_surface_t* surface, std::size_t pixelCount) {
    cairo_surface_flush(surface);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    const engine::Paint grey{{}, 1, true};
    for (std::uint32_t& pixel : std::span(pixels, pixelCount)) {
        pixel = (pixel & 0xFF000000U) | grey.tint(engine::Color::rgb(pixel)).red * 0x010101U;
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

Surface rasteriseSvg(const std::string& svg, int width, int height, bool greyed) {
    const Handle<RsvgHandle, g_object_unref> picture(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
    RsvgRectangle own{};
    // A picture that parses but has no size in pixels is refused too, since the scale below
    // divides by it.
    if (!picture ||
        !rsvg_handle_get_intrinsic_size_in_pixels(picture.get(), &own.width, &own.height)) {
        throw std::runtime_error("a picture of the game's package is missing or damaged");
    }
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Cairo cairo(cairo_create(surface.get()));
    // Each axis has its own scale, so the proportions are not kept: 100 by 50 drawn into 200 by
    // 200 is scaled by 2 and 4.
    cairo_scale(cairo.get(), width / own.width, height / own.height);
    rsvg_handle_render_document(picture.get(), cairo.get(), &own, nullptr);
    if (greyed) {
        makeGrey(surface.get(), static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
    return surface;
}

}  // namespace native
