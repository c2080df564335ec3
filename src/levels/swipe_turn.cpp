/*
 * Turns an object by a fixed notch for each touch move, judging only the direction between
 * successive finger positions.
 */
#include "levels/swipe_turn.h"

#include <cmath>
#include <utility>

namespace {

constexpr float notchDegrees = 5;

}  // namespace

void SwipeTurn::attach(ui::Object& object, std::function<void(float)> judge) {
    object.onTouchBegin.set([](ui::Event& event) { event.captureTouch(); });
    object.onTouchMove.set([this, &object](ui::Event& event) { round(object, event.position); });
    object.onTouchEnd.set([this, &object, judge = std::move(judge)] {
        lastpos = {};
        // fmod keeps the sign of the rotation: 370 is judged as 10, and -365 as -5.
        judge(std::fmod(object.rotation(), 360.0F));
    });
}

void SwipeTurn::round(ui::Object& object, ui::Vec2 finger) {
    if (lastpos != ui::Vec2{}) {
        object.setRotation(object.rotation() +
                           (finger.x > lastpos.x ? notchDegrees : -notchDegrees));
    }
    lastpos = finger;
}
