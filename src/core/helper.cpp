/*
 * Turns each interface object into a Rectangle from its drawn corner and its actual size, then
 * lets Rectangle decide the overlap.
 */
#include "core/helper.h"

#include "core/rectangle.h"

namespace {

Rectangle rectangleOf(const ui::Object& object) {
    const engine::Vec2 corner = object.boxCorner();
    return {corner.x, corner.y, object.actualSize().x, object.actualSize().y};
}

}  // namespace

bool Helper::AABBColliderBoxCheck(const ui::Object& com1, const ui::Object& com2) {
    return rectangleOf(com1).Overlaps(rectangleOf(com2));
}
