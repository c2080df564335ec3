/*
 * Records a frame's drawing calls as byte strings with their bounds on the canvas, and compares
 * two such records. Every drawing method ends in note, which adds the box and paint to the
 * method's own arguments. Equal bytes mean an equal call, so only the stretch of calls that
 * differs decides what is repainted.
 */
#include "hosts/web/rehearsal.h"

#include <algorithm>

#include "hosts/web/page.h"
#include "hosts/web/page_canvas.h"

namespace web {
namespace {

using engine::Paint;
using engine::Rect;
using engine::Vec2;

// For smoothed edges, and what is rounded to whole pixels.
constexpr float fringe = 2;

// Values are copied as they lie in memory, so they must be plain ones without pointers. Fields are
// passed singly, which keeps padding between them out of the comparison.
template <class... Values>
std::string bytesOf(const Values&... values) {
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return bytes;
}

}  // namespace

Rect Rehearsal::changeFrom(const Rehearsal& shown) const {
    // What both frames begin with, and what both end with, stays as it is.
    const std::vector<Call>& old = shown.calls_;
    const auto from = std::mismatch(calls_.begin(), calls_.end(), old.begin(), old.end());
    // The search from the back stops where the common start ended, so no call is counted twice.
    // From A B C to A X C, the start is A, the end is C, and X and B are left.
    const auto to = std::mismatch(calls_.rbegin(), std::make_reverse_iterator(from.first),
                                  old.rbegin(), std::make_reverse_iterator(from.second));
    std::vector<Call> changed(from.first, to.first.base());
    // The old calls count as well, since what they drew has to be painted over.
    changed.insert(changed.end(), from.second, to.second.base());
    if (changed.empty()) {
        return {};
    }
    Vec2 low = changed.front().bounds.origin;
    Vec2 high = low;
    for (const Call& call : changed) {
        low = {std::min(low.x, call.bounds.origin.x), std::min(low.y, call.bounds.origin.y)};
        high = {std::max(high.x, call.bounds.end().x), std::max(high.y, call.bounds.end().y)};
    }
    // Edges from 10.3 to 20.5 become 8 and 23: two pixels of fringe, then rounded outwards.
    low = {std::floor(low.x - fringe), std::floor(low.y - fringe)};
    return {low, Vec2{std::ceil(high.x + fringe), std::ceil(high.y + fringe)} - low};
}

void Rehearsal::drawPicture(const std::string& file, Vec2 size, const Paint& paint) {
    // The page is asked first, so that every picture starts to decode even after one was found not
    // ready.
    hasEveryPicture_ = page_prepare_picture(file.c_str()) && hasEveryPicture_;
    note("picture" + file, {{}, size}, paint);
}

void Rehearsal::drawShape(const engine::Shape& shape, const Paint& paint) {
    note("shape" + bytesOf(shape.fill, shape.cornerRadius, shape.isEllipse, shape.stroke,
                           shape.strokeWidth),
         shape.box, paint);
}

void Rehearsal::drawText(const std::string& line, Vec2 start, float fontSize, engine::Color color,
                         const Paint& paint) {
    note("text" + bytesOf(color) + line, inkBox(line, start, fontSize), paint);
}

void Rehearsal::pushClip(Rect box, const engine::Matrix& matrix) {
    note("clip", box, {matrix});
    // The clip's bounds on the canvas, kept for the matching popClip.
    clips_.push_back(calls_.back().bounds);
}

void Rehearsal::popClip() {
    // The end carries the clip's bounds, because moving it can change anything drawn there. It
    // needs a clip that is still open.
    note("end of clip", clips_.back(), {});
    clips_.pop_back();
}

void Rehearsal::note(std::string arguments, Rect box, const Paint& paint) {
    // Bounds are left out of the comparison, as they follow from the box and matrix added here.
    arguments += bytesOf(box, paint.matrix, paint.alpha, paint.greyed);
    calls_.push_back({std::move(arguments), paint.matrix.boundsOf(box)});
}

}  // namespace web
