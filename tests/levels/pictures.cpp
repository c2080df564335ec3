/*
 * Measures what the stage shows, for the tests of levels. Two canvases record drawing instead of
 * painting it: one keeps the visible part of each picture, the other lists everything in the order
 * it is drawn. The Pictures fixture draws the stage into the second to find an object's turns, and
 * uses hit tests and bounds on the root for the rest.
 */
#include "levels/pictures.h"

#include <algorithm>

#include "ui/stage.h"

namespace pictures {

Rect intersection(Rect one, Rect other) {
    const Vec2 low{std::max(one.origin.x, other.origin.x), std::max(one.origin.y, other.origin.y)};
    const Vec2 high{std::min(one.end().x, other.end().x), std::min(one.end().y, other.end().y)};
    // Rectangles that lie apart get a size of 0, not a negative one: x 0–10 and 20–30 give low 20,
    // high 10 and width 0. Each axis is cut on its own, so one side may be 0 and the other not.
    return {low, {std::max(high.x - low.x, 0.0F), std::max(high.y - low.y, 0.0F)}};
}

bool meet(Rect one, Rect other) {
    const Rect shared = intersection(one, other);
    return shared.size.x > 0 && shared.size.y > 0;
}

Rect grown(Rect rect, float by) {
    return {rect.origin - Vec2{by, by}, rect.size + Vec2{2 * by, 2 * by}};
}

void VisiblePictures::drawPicture(const std::string&, Vec2 size, const engine::Paint& paint) {
    Rect shown = paint.matrix.boundsOf({{}, size});
    // Clips nest, so a picture shows only where all the open ones overlap; once it is cut to
    // nothing, it stays so.
    for (const Rect& clip : clips_) {
        shown = intersection(shown, clip);
    }
    if (shown.size.x > 0 && shown.size.y > 0) {
        seen.push_back(shown);
    }
}

bool DrawnInTurn::Drawn::operator==(const Drawn& other) const {
    return what == other.what && where.origin == other.where.origin &&
           where.size == other.where.size;
}

void DrawnInTurn::drawPicture(const std::string& file, Vec2 size, const engine::Paint& paint) {
    drawn.push_back({file, paint.matrix.boundsOf({{}, size})});
}

void DrawnInTurn::drawShape(const engine::Shape& shape, const engine::Paint& paint) {
    drawn.push_back({"shape", paint.matrix.boundsOf(shape.box)});
}

void DrawnInTurn::drawText(const std::string& line, Vec2 start, float fontSize, engine::Color,
                           const engine::Paint& paint) {
    // The line is not measured: a square of the font size marks where it starts, so its width must
    // not be relied on.
    drawn.push_back({line, paint.matrix.boundsOf({start, {fontSize, fontSize}})});
}

namespace {

std::vector<DrawnInTurn::Drawn> drawnOnStage() {
    DrawnInTurn canvas;
    ui::root().draw(canvas, {});
    return canvas.drawn;
}

}  // namespace

bool Pictures::isReachable(const std::string& name) const {
    return isReachableAt(name, game.find(name).boundsOnRoot().centre());
}

bool Pictures::isReachableAt(const std::string& name, Vec2 point) const {
    const ui::Object& piece = game.find(name);
    // The hit may be a part inside the piece, so its parents are searched too; a point that hits
    // nothing gives false.
    for (const ui::Object* hit = ui::root().hitTest(point); hit != nullptr; hit = hit->parent()) {
        if (hit == &piece) {
            return true;
        }
    }
    return false;
}

// Draws the stage with the object and again with its alpha at 0, then compares the lists. If a, b,
// c, d becomes a, d, two are missing and the first difference is at 1, so the turns are 1 to 2. No
// time passes between the drawings, so nothing else may differ, and the alpha is put back before
// any return.
std::optional<Turns> Pictures::turnsOf(const std::string& name) const {
    ui::Object& object = game.find(name);
    const std::vector<DrawnInTurn::Drawn> all = drawnOnStage();
    const float alpha = object.alpha();
    object.setAlpha(0);
    const std::vector<DrawnInTurn::Drawn> without = drawnOnStage();
    object.setAlpha(alpha);
    // What it draws is one run of turns, which the drawing without it lacks.
    const auto missing = all.size() - without.size();
    if (missing == 0) {
        return std::nullopt;
    }
    const auto first = std::mismatch(without.begin(), without.end(), all.begin()).second;
    const auto firstTurn = static_cast<int>(first - all.begin());
    return Turns{firstTurn, firstTurn + static_cast<int>(missing) - 1};
}

void Pictures::expectApart(const std::vector<std::string>& names) const {
    for (std::size_t one = 0; one < names.size(); ++one) {
        SCOPED_TRACE(names[one]);
        EXPECT_TRUE(sceneCard.encloses(game.find(names[one]).boundsOnRoot()));
        // Starting after one checks each pair once and never a piece against itself; pieces that
        // only touch count as apart.
        for (std::size_t other = one + 1; other < names.size(); ++other) {
            const Rect shared = intersection(game.find(names[one]).boundsOnRoot(),
                                             game.find(names[other]).boundsOnRoot());
            EXPECT_TRUE(shared.size.x == 0 || shared.size.y == 0) << "and " << names[other];
        }
    }
}

Rect Pictures::boundsOf(const Place& place) const {
    const auto* name = std::get_if<std::string>(&place);
    // A name is looked up at each call, so the bounds are those of the piece where it is now.
    return name ? game.find(*name).boundsOnRoot() : std::get<Rect>(place);
}

}  // namespace pictures
