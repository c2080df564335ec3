/*
 * Draws one shape from its layout properties and tells whether it fully covers an area.
 */
#include "ui/graph.h"

#include "ui/properties.h"

namespace ui {

void Graph::apply(const Properties& properties) {
    Object::apply(properties);
    properties.read("graph", shape_.fill);
    properties.read("radius", shape_.cornerRadius);
    properties.read("ellipse", shape_.isEllipse);
    properties.read("stroke", shape_.stroke);
    properties.read("strokeWidth", shape_.strokeWidth);
}

void Graph::drawSelf(engine::Canvas& canvas, const engine::Paint& paint) {
    // A stroke alone is enough to draw, even with a fully transparent fill.
    if ((shape_.fill.alpha > 0 || shape_.strokeWidth > 0) && width() > 0 && height() > 0) {
        shape_.box = box();
        canvas.drawShape(shape_, paint);
    }
}

bool Graph::isOpaqueOver(Rect area) const {
    // Rounded corners and ellipses leave parts of the box bare, so they cannot claim to cover it.
    const bool isPlainBox =
        !shape_.isEllipse && shape_.cornerRadius == 0 && shape_.strokeWidth == 0;
    return isPlainBox && shape_.fill.alpha == 255 && box().encloses(area);
}

}  // namespace ui
