/*
 * Lets a finger drag the bar's tip: touches on the grip give a tip position, that gives a value,
 * and showing the value centres the grip on the tip again.
 */
#include "ui/slider.h"

namespace ui {

void Slider::bind() {
    grip_ = findChild("grip");
    grip_->onTouchBegin.add([this](Event& event) {
        event.captureTouch();
        // Keeping this offset stops the grip from jumping to the finger.
        tipFromFinger_ = tipAt(fraction()) - fromRoot(event.position);
    });
    grip_->onTouchMove.add(
        [this](Event& event) { slideTo(fromRoot(event.position) + tipFromFinger_); });
    // Comes last since it calls showValue(), which needs grip_.
    ProgressBar::bind();
}

void Slider::showValue() {
    ProgressBar::showValue();
    grip_->setCentre(tipAt(fraction()));
}

void Slider::slideTo(Vec2 tip) {
    const Vec2 track = tipAt(1) - tipAt(0);
    const Vec2 along = (tip - tipAt(0)) * track;
    const double before = value();
    // Projects the point on the track: where that is 200 wide, a tip 150 along it gives 0.75 of
    // max().
    setValue(max() * (along.x + along.y) / (track.x * track.x + track.y * track.y));
    if (value() != before) {
        onChanged.fire();
    }
}

}  // namespace ui
