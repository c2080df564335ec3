/*
 * Draws frames with cairo into an image in memory. Pictures and text are first made into rasters
 * at the size they will be shown, kept in a cache by key, and blitted; shapes are traced straight
 * into the frame. Each drawing call sets its own full matrix to frame pixels, so none relies on
 * what the last one left. Drawing and clips belong between beginFrame() and endFrame(), which
 * create and drop the cairo context; pixels() and savePng() read the finished frame after that.
 */
#include "hosts/native/cairo_canvas.h"

#include <algorithm>
#include <numbers>

#include "hosts/native/resample.h"
#include "hosts/native/svg_raster.h"

namespace native {
namespace {

using engine::Color;
using engine::Matrix;
using engine::Paint;
using engine::Rect;
using engine::Vec2;

// The cache may hold this many frames' worth of pixels.
constexpr std::size_t cachedFrames = 6;

void setMatrix(cairo_t* cairo, const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cairo, &matrix);
}

void setColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          color.alpha / 255.0);
}

int pixelsFor(float length) {
    // At least 1, since sizes are divided by it and a surface needs a pixel; at most 8192, to
    // bound its memory.
    return std::clamp(static_cast<int>(std::lround(length)), 1, 8192);
}

// On whole pixels an upright box needs no blending at its edges, which is many times quicker.
void traceBox(cairo_t* cairo, Rect box, const Matrix& matrix) {
    if (matrix.b != 0 || matrix.c != 0) {
        setMatrix(cairo, matrix);
        cairo_rectangle(cairo, box.origin.x, box.origin.y, box.size.x, box.size.y);
        return;
    }
    const Rect bounds = matrix.boundsOf(box);
    // Each edge is rounded by itself, so boxes that share an edge still meet: 10.4 to 20.6 becomes
    // 10 to 21, and a neighbour from 20.6 starts at 21.
    const Vec2 low{std::round(bounds.origin.x), std::round(bounds.origin.y)};
    cairo_identity_matrix(cairo);
    cairo_rectangle(cairo, low.x, low.y, std::round(bounds.end().x) - low.x,
                    std::round(bounds.end().y) - low.y);
}

void traceRounded(cairo_t* cairo, Rect box, float radius) {
    constexpr double quarter = std::numbers::pi / 2;
    radius = std::min({radius, box.size.x / 2, box.size.y / 2});
    const Vec2 low = box.origin + Vec2{radius, radius};
    const Vec2 high = box.end() - Vec2{radius, radius};
    cairo_new_sub_path(cairo);
    cairo_arc(cairo, high.x, high.y, radius, 0, quarter);
    cairo_arc(cairo, low.x, high.y, radius, quarter, 2 * quarter);
    cairo_arc(cairo, low.x, low.y, radius, 2 * quarter, 3 * quarter);
    cairo_arc(cairo, high.x, low.y, radius, 3 * quarter, 4 * quarter);
    cairo_close_path(cairo);
}

// The whole pixels of the frame that the box touches within the clip; without size if none.
Rect shownPart(cairo_t* cairo, Rect box, const Matrix& matrix) {
    const Rect bounds = matrix.boundsOf(box);
    double left = 0, top = 0, right = 0, bottom = 0;
    // Clip extents come in the current matrix's units, so it is reset to get frame pixels.
    cairo_identity_matrix(cairo);
    cairo_clip_extents(cairo, &left, &top, &right, &bottom);
    const Vec2 low{std::floor(std::max(bounds.origin.x, static_cast<float>(left))),
                   std::floor(std::max(bounds.origin.y, static_cast<float>(top)))};
    const Vec2 high{std::ceil(std::min(bounds.end().x, static_cast<float>(right))),
                    std::ceil(std::min(bounds.end().y, static_cast<float>(bottom)))};
    return low.x < high.x && low.y < high.y ? Rect{low, high - low} : Rect{};
}

// `matrix` leads from the raster's pixels to the frame's.
void blit(cairo_t* cairo, cairo_surface_t* raster, Matrix matrix, float alpha) {
    const Vec2 size{static_cast<float>(cairo_image_surface_get_width(raster)),
                    static_cast<float>(cairo_image_surface_get_height(raster))};
    // A matrix that flattens the raster covers nothing, and would put the cairo context in a
    // lasting error state.
    if (!matrix.isInvertible()) {
        return;
    }
    Surface turned;
    if (matrix.b != 0 || matrix.c != 0) {
        const Rect part = shownPart(cairo, {{-0.5F, -0.5F}, size + Vec2{1, 1}}, matrix);
        // Moves the visible part's corner to 0,0, so the turned copy need only be as large as what
        // shows within the clip.
        turned = resample(raster, Matrix::translation(part.origin * -1) * matrix,
                          pixelsFor(part.size.x), pixelsFor(part.size.y));
        matrix = Matrix::translation(part.origin);
    } else if (std::abs(matrix.a - 1) * size.x < 0.6F && std::abs(matrix.d - 1) * size.y < 0.6F) {
        // Rounding a raster's size moves its far edge by up to half a pixel. Below 0.6 the scale
        // is dropped and pixels map one to one, without blur: a raster 100 wide at scale 1.004 is
        // off by 0.4 and qualifies.
        matrix = Matrix::translation({std::round(matrix.tx), std::round(matrix.ty)});
    }
    cairo_save(cairo);
    setMatrix(cairo, matrix);
    cairo_set_source_surface(cairo, turned ? turned.get() : raster, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo, alpha);
    cairo_restore(cairo);
}

}  // namespace

struct CairoCanvas::Target {
    Surface frame;
    Cairo cairo;
    RasterCache rasters;
    int width = 0;
    int height = 0;

    bool shows(Rect box, const Matrix& matrix) const {
        return shownPart(cairo.get(), box, matrix).size.x > 0;
    }
};

CairoCanvas::CairoCanvas(const engine::Resources& resources, PangoTypeface& typeface)
    : resources_(resources), typeface_(typeface), target_(std::make_unique<Target>()) {}

CairoCanvas::~CairoCanvas() = default;

void CairoCanvas::beginFrame(int width, int height, float viewScale, Color background) {
    if (width != target_->width || height != target_->height) {
        target_->frame.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
        target_->width = width;
        target_->height = height;
    }
    viewScale_ = viewScale;
    // A new context each frame starts with no clip and no matrix from the last.
    target_->cairo.reset(cairo_create(target_->frame.get()));
    setColor(target_->cairo.get(), background);
    cairo_paint(target_->cairo.get());
}

void CairoCanvas::endFrame() {
    target_->cairo.reset();
    // Cairo must finish its pending drawing before the pixels are read directly.
    cairo_surface_flush(target_->frame.get());
    // The limit follows the scale: at 1 it is 6 * 4 * 1000500, about 24 million bytes; at 2, four
    // times that.
    const float stagePixels = 750 * 1334 * viewScale_ * viewScale_;
    target_->rasters.endFrame(cachedFrames * 4 * static_cast<std::size_t>(stagePixels));
}

const std::uint8_t* CairoCanvas::pixels() const {
    return cairo_image_surface_get_data(target_->frame.get());
}

void CairoCanvas::savePng(const std::string& file) const {
    if (cairo_surface_write_to_png(target_->frame.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file);
    }
}

void CairoCanvas::drawPicture(const std::string& file, Vec2 size, const Paint& paint) {
    // Checked first, so what lies outside the clip is never rasterised.
    if (size.x <= 0 || size.y <= 0 || !target_->shows({{}, size}, paint.matrix)) {
        return;
    }
    const float detail = engine::rasterDetail(paint.matrix, viewScale_);
    const int width = pixelsFor(size.x * detail);
    const int height = pixelsFor(size.y * detail);
    // Opacity is left out because blit() applies it, so a fading picture keeps one raster.
    const std::string key = file + (paint.greyed ? " grey " : " ") + std::to_string(width) + 'x' +
                            std::to_string(height);
    cairo_surface_t* raster = target_->rasters.get(key, [&] {
        return rasteriseSvg(resources_.read(file).value_or(""), width, height, paint.greyed);
    });
    const Vec2 pixel{size.x / static_cast<float>(width), size.y / static_cast<float>(height)};
    blit(target_->cairo.get(), raster, paint.matrix * Matrix::scaling(pixel), paint.alpha);
}

void CairoCanvas::drawShape(const engine::Shape& shape, const Paint& paint) {
    cairo_t* cairo = target_->cairo.get();
    // A stroke lies half on each side of its path: with width 4, a box 100 wide is traced 96 wide
    // and its stroke ends at 100.
    const Vec2 inset{shape.strokeWidth / 2, shape.strokeWidth / 2};
    const Rect box{shape.box.origin + inset, shape.box.size - inset * 2};
    const Matrix oval =
        paint.matrix * Matrix::translation(box.centre()) * Matrix::scaling(box.size * 0.5F);
    if (!target_->shows(shape.box, paint.matrix) || !oval.isInvertible()) {
        return;
    }
    if (shape.isEllipse) {
        setMatrix(cairo, oval);
        cairo_arc(cairo, 0, 0, 1, 0, 2 * std::numbers::pi);
    } else if (shape.cornerRadius > 0) {
        setMatrix(cairo, paint.matrix);
        // The path lies inside the outer edge, so radius 10 with stroke 4 is traced as 8.
        traceRounded(cairo, box, shape.cornerRadius - inset.x);
    } else {
        traceBox(cairo, box, paint.matrix);
    }
    setColor(cairo, paint.tint(shape.fill));
    cairo_fill_preserve(cairo);
    if (shape.strokeWidth > 0) {
        // The path keeps its place when the matrix changes, but the pen does not: under the oval's
        // matrix the line width would be stretched with it.
        setMatrix(cairo, paint.matrix);
        setColor(cairo, paint.tint(shape.stroke));
        cairo_set_line_width(cairo, shape.strokeWidth);
        cairo_stroke(cairo);
    }
    // Filling kept the path for the stroke; left there, it would join the next shape.
    cairo_new_path(cairo);
}

void CairoCanvas::drawText(const std::string& line, Vec2 start, float fontSize, Color color,
                           const Paint& paint) {
    // Room around the line for what overhangs it, in font sizes.
    constexpr Vec2 before{0.2F, 1.2F};
    const Vec2 extent = Vec2{typeface_.widthOf(line) + 0.4F, 1.6F} * fontSize;
    const Matrix matrix = paint.matrix * Matrix::translation(start - before * fontSize);
    if (line.empty() || !target_->shows({{}, extent}, matrix)) {
        return;
    }
    const float detail = engine::rasterDetail(matrix, viewScale_);
    // Tinted at full opacity; the alpha of color and paint waits for blit(), so fading text reuses
    // its raster.
    const Color ink = Paint{{}, 1, paint.greyed}.tint(color);
    const std::string key = std::to_string(fontSize * detail) + ' ' +
                            std::to_string(ink.red << 16 | ink.green << 8 | ink.blue) + ' ' + line;
    cairo_surface_t* raster = target_->rasters.get(key, [&] {
        Surface surface(cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, pixelsFor(extent.x * detail), pixelsFor(extent.y * detail)));
        const Cairo cairo(cairo_create(surface.get()));
        cairo_scale(cairo.get(), fontSize * detail, fontSize * detail);
        cairo_translate(cairo.get(), before.x, before.y);
        typeface_.trace(cairo.get(), line);
        setColor(cairo.get(), {ink.red, ink.green, ink.blue, 255});
        cairo_fill(cairo.get());
        return surface;
    });
    blit(target_->cairo.get(), raster, matrix * Matrix::scaling({1 / detail, 1 / detail}),
         paint.alpha * static_cast<float>(color.alpha) / 255);
}

void CairoCanvas::pushClip(Rect box, const Matrix& matrix) {
    // Saves the clip for popClip() to restore, so the two must pair up within a frame; the new box
    // narrows the clip already there.
    cairo_save(target_->cairo.get());
    traceBox(target_->cairo.get(), box, matrix);
    cairo_clip(target_->cairo.get());
}

void CairoCanvas::popClip() {
    cairo_restore(target_->cairo.get());
}

}  // namespace native
