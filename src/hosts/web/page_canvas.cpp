/*
 * Turns the engine's drawing calls into calls to the page, between the page's start and end of a
 * frame. Each draw first checks its bounds against the stack of clips and is skipped when it
 * cannot be seen. What passes sets the paint, then traces, fills or strokes. The area given at
 * construction is the outermost clip, and the destructor takes it off again, so pushes and pops in
 * between must balance.
 */
#include "hosts/web/page_canvas.h"

#include <algorithm>

#include "engine/engine.h"
#include "hosts/web/page.h"

namespace web {
namespace {

using engine::Color;
using engine::Matrix;
using engine::Paint;
using engine::Rect;
using engine::Vec2;

std::uint32_t packed(Color color) {
    // Red is widened to unsigned first, since shifting 128 or more by 24 would overflow an int.
    // Red 0x12, green 0x34, blue 0x56 and alpha 0xFF give 0x123456FF.
    return std::uint32_t{color.red} << 24 | color.green << 16 | color.blue << 8 | color.alpha;
}

void setPaint(const Matrix& m, float alpha = 1) {
    page_set_paint(m.a, m.b, m.c, m.d, m.tx, m.ty, std::clamp(alpha, 0.0F, 1.0F));
}

// An upright box goes on whole pixels, so that neighbours leave no seam.
void traceBox(Rect box, const Matrix& matrix) {
    // A turned or slanted box cannot lie on whole pixels, so the page places it by the matrix.
    if (matrix.b != 0 || matrix.c != 0) {
        setPaint(matrix);
        page_trace_box(box.origin.x, box.origin.y, box.size.x, box.size.y, 0);
        return;
    }
    const Rect bounds = matrix.boundsOf(box);
    // Both edges are rounded, not the width. A box from 10.4 to 20.6 covers 10 to 21, and a
    // neighbour that starts at 20.6 starts at 21 too. The result is already in canvas pixels,
    // hence the plain matrix.
    const Vec2 low{std::round(bounds.origin.x), std::round(bounds.origin.y)};
    setPaint({});
    page_trace_box(low.x, low.y, std::round(bounds.end().x) - low.x,
                   std::round(bounds.end().y) - low.y, 0);
}

}  // namespace

// Widths are measured at font size 1 and scaled here. With a width of 3, size 10 and start (100,
// 50), the box begins at (98, 38) and measures 34 by 16.
Rect inkBox(const std::string& line, Vec2 start, float fontSize) {
    const Vec2 extent{engine::current().host.typesetter.widthOf(line) + 0.4F, 1.6F};
    return {start - Vec2{0.2F, 1.2F} * fontSize, extent * fontSize};
}

PageCanvas::PageCanvas(Rect area, float viewScale, Color background) : viewScale_(viewScale) {
    // The clip comes before the frame begins, so that the background stays within the area.
    pushClip(area, {});
    page_begin_frame(packed(background));
}

PageCanvas::~PageCanvas() {
    popClip();
    page_end_frame();
}

void PageCanvas::drawPicture(const std::string& file, Vec2 size, const Paint& paint) {
    if (size.x > 0 && size.y > 0 && shows({{}, size}, paint.matrix)) {
        setPaint(paint.matrix, paint.alpha);
        page_draw_picture(file.c_str(), size.x, size.y,
                          engine::rasterDetail(paint.matrix, viewScale_), paint.greyed);
    }
}

void PageCanvas::drawShape(const engine::Shape& shape, const Paint& paint) {
    // The path runs half a stroke inside the box, so that the stroke's outer edge meets the box. A
    // box 20 wide with a stroke of 4 is traced 16 wide, from 2 to 18.
    const Vec2 inset{shape.strokeWidth / 2, shape.strokeWidth / 2};
    const Rect box{shape.box.origin + inset, shape.box.size - inset * 2};
    if (box.size.x <= 0 || box.size.y <= 0 || !shows(shape.box, paint.matrix)) {
        return;
    }
    if (shape.isEllipse) {
        setPaint(paint.matrix);
        page_trace_ellipse(box.origin.x, box.origin.y, box.size.x, box.size.y);
    } else if (shape.cornerRadius > inset.x) {
        setPaint(paint.matrix);
        // The radius shrinks with the inset and is held to half the shorter side. A radius no
        // larger than the inset leaves square corners, which can go on whole pixels below.
        page_trace_box(box.origin.x, box.origin.y, box.size.x, box.size.y,
                       std::min({shape.cornerRadius - inset.x, box.size.x / 2, box.size.y / 2}));
    } else {
        traceBox(box, paint.matrix);
    }
    if (const Color fill = paint.tint(shape.fill); fill.alpha > 0) {
        page_fill(packed(fill));
    }
    if (shape.strokeWidth > 0) {
        // Tracing an upright box leaves the plain matrix set, under which the stroke's width would
        // not be scaled.
        setPaint(paint.matrix);
        page_stroke(packed(paint.tint(shape.stroke)), shape.strokeWidth);
    }
}

void PageCanvas::drawText(const std::string& line, Vec2 start, float fontSize, Color color,
                          const Paint& paint) {
    if (shows(inkBox(line, start, fontSize), paint.matrix)) {
        setPaint(paint.matrix);
        page_draw_text(line.c_str(), start.x, start.y, fontSize, packed(paint.tint(color)));
    }
}

void PageCanvas::pushClip(Rect box, const Matrix& matrix) {
    // The unrounded bounds are kept for shows, whose margin makes up for the rounding of the
    // traced clip.
    clips_.push_back(matrix.boundsOf(box));
    traceBox(box, matrix);
    page_push_clip();
}

void PageCanvas::popClip() {
    clips_.pop_back();
    page_pop_clip();
}

bool PageCanvas::shows(Rect box, const Matrix& matrix) const {
    // A pixel wider, since its edge may be rounded outwards.
    const Rect exact = matrix.boundsOf(box);
    const Rect bounds{exact.origin - Vec2{1, 1}, exact.size + Vec2{2, 2}};
    // The box must overlap each clip on the stack; merely touching an edge does not count. A
    // matrix without an inverse flattens everything, so nothing is drawn.
    return matrix.isInvertible() && std::all_of(clips_.begin(), clips_.end(), [&](Rect clip) {
               return bounds.origin.x < clip.end().x && bounds.origin.y < clip.end().y &&
                      bounds.end().x > clip.origin.x && bounds.end().y > clip.origin.y;
           });
}

}  // namespace web
