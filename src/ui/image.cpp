/*
 * Draws a picture, optionally mirrored and cut to a part that grows from one side.
 */
#include "ui/image.h"

#include <algorithm>

#include "ui/properties.h"

namespace ui {

void Image::setFillAmount(float amount) {
    change(fillAmount_, std::clamp(amount, 0.0F, 1.0F));
}

void Image::apply(const Properties& properties) {
    Object::apply(properties);
    properties.read("image", picture_);
    properties.read("fill", fillAmount_);
    properties.read("fillFrom", fillFrom_);
    properties.read("flip", flipped_);
}

void Image::drawSelf(engine::Canvas& canvas, const engine::Paint& paint) {
    engine::Paint facing = paint;
    if (flipped_) {
        // Maps x to width - x, so the mirrored picture stays within the same box.
        facing.matrix = paint.matrix * engine::Matrix{-1, 0, 0, 1, width(), 0};
    }
    if (fillAmount_ >= 1) {
        canvas.drawPicture(picture_, size(), facing);
    } else if (fillAmount_ > 0) {
        // Clips with the unmirrored matrix, so flipping the picture leaves the fill side where it
        // was.
        canvas.pushClip(filledPart(), paint.matrix);
        canvas.drawPicture(picture_, size(), facing);
        canvas.popClip();
    }
}

Rect Image::filledPart() const {
    const bool upright = fillFrom_ == "top" || fillFrom_ == "bottom";
    // At a width of 100, a fill of 0.25 from the right gives a part 25 wide starting at x = 75.
    const Vec2 part = size() * (upright ? Vec2{1, fillAmount_} : Vec2{fillAmount_, 1});
    const bool fromFarSide = fillFrom_ == "right" || fillFrom_ == "bottom";
    return {fromFarSide ? size() - part : Vec2{}, part};
}

}  // namespace ui
