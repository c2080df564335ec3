/*
 * Turns one mouse into several fingers on the engine's input. A press pins a finger that stays
 * down, lifts a pinned one or starts an ordinary drag under pointer_, while the wheel scrolls a
 * list or drives a pinch of two fingers. update has to run every frame, since it moves the pinch
 * along and lifts the pins whose target is gone.
 */
#include "hosts/common/mouse_hand.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "ui/list.h"
#include "ui/stage.h"

namespace hosts {
namespace {

using engine::Vec2;

// Fixed numbers for the pinch; pointer_ starts at -10 and only counts down, so it does not meet
// them.
constexpr int leftPinchPointer = -1;
constexpr int rightPinchPointer = -2;
constexpr float fingerRadius = 34;
// Narrow, so that both fingers come down on a small piece.
constexpr float firstGap = 40;
constexpr float gapPerFrame = 6;
constexpr float gapPerNotch = 12;
constexpr double pinchRestSeconds = 0.4;
constexpr float scrollPerNotch = 120;

engine::Input& input() {
    return engine::current().input;
}

ui::List* listAt(Vec2 point) {
    // Climbs from the object that was hit to the nearest list around it. The result is null when
    // nothing was hit or no ancestor is a list.
    ui::Object* object = ui::root().hitTest(point);
    while (object && !dynamic_cast<ui::List*>(object)) {
        object = object->parent();
    }
    return dynamic_cast<ui::List*>(object);
}

void drawFinger(engine::Canvas& canvas, const engine::Matrix& view, Vec2 point) {
    const Vec2 radius{fingerRadius, fingerRadius};
    canvas.drawShape({{point - radius, radius * 2},
                      engine::Color::rgb(0xFFC83D, 150),
                      0,
                      true,
                      engine::Color::rgb(0xFFFFFF),
                      6},
                     {view});
}

}  // namespace

void MouseHand::press(Vec2 point) {
    mouse_ = point;
    // Ends first, so that the pinch's two fingers are cancelled before another one comes down.
    endPinch();
    if (std::exchange(pinsNextPress_, false)) {
        pin();
    } else if (!liftPinAtMouse()) {
        // With room for one finger only, a pinned one would leave the mouse dead.
        liftPins([](const Pin&) { return !input().multiTouchEnabled; });
        isDown_ = true;
        input().press(pointer_, point);
    }
}

void MouseHand::move(Vec2 point) {
    mouse_ = point;
    input().move(pointer_, point);
}

void MouseHand::release() {
    isDown_ = false;
    input().release(pointer_);
}

void MouseHand::pin() {
    // Only with the button up does a pin under the mouse get lifted. During a drag, the dragging
    // finger itself becomes the pin.
    if (!isDown_ && liftPinAtMouse()) {
        return;
    }
    isDown_ = false;
    input().press(pointer_, mouse_);
    const ui::Object* target = ui::root().hitTest(mouse_);
    // The pin keeps this number and the mouse goes on with the next. After a pin under -10,
    // release() lifts -11, and finger -10 stays down.
    pins_.push_back({pointer_--, mouse_, target ? target->owner() : engine::Owner{}});
    engine::current().requestRedraw();
}

void MouseHand::togglePinning() {
    pinsNextPress_ = !pinsNextPress_;
    liftPins([this](const Pin&) { return !pinsNextPress_; });
    engine::current().requestRedraw();
}

void MouseHand::liftAll() {
    isDown_ = false;
    pinsNextPress_ = false;
    input().cancel(pointer_);
    liftPins([](const Pin&) { return true; });
    endPinch();
    engine::current().requestRedraw();
}

void MouseHand::turnWheel(float notches) {
    if (ui::List* list = listAt(mouse_)) {
        list->scrollBy(-notches * scrollPerNotch);
        return;
    }
    // A pinch needs two fingers of its own, so it does not start with single touch or in the
    // middle of a drag.
    if (!input().multiTouchEnabled || isDown_) {
        return;
    }
    if (pinch_.gap == 0) {
        pinch_ = {mouse_, firstGap, firstGap};
        input().press(leftPinchPointer, mouse_ - Vec2{firstGap / 2, 0});
        input().press(rightPinchPointer, mouse_ + Vec2{firstGap / 2, 0});
    }
    // The wheel sets only the wanted gap, and updatePinch follows it: three notches from 40 ask
    // for 76, reached in six frames. The lower limit of 2 keeps the gap off 0, which would mean
    // that there is no pinch.
    pinch_.wantedGap = std::clamp(pinch_.wantedGap + notches * gapPerNotch, 2.0F, ui::stageSize.x);
}

void MouseHand::update() {
    liftPins([](const Pin& pin) { return !pin.target.isAlive(); });
    if (pinch_.gap > 0) {
        updatePinch();
    }
}

void MouseHand::draw(engine::Canvas& canvas, const engine::Matrix& view) const {
    for (const Pin& pin : pins_) {
        drawFinger(canvas, view, pin.point);
    }
    if (pinch_.gap > 0) {
        drawFinger(canvas, view, pinch_.centre - Vec2{pinch_.gap / 2, 0});
        drawFinger(canvas, view, pinch_.centre + Vec2{pinch_.gap / 2, 0});
    }
}

void MouseHand::liftPins(const std::function<bool(const Pin&)>& which) {
    // The predicate also cancels the pointer. That works because erase_if calls it exactly once
    // for each pin.
    std::erase_if(pins_, [&](const Pin& pin) {
        if (!which(pin)) {
            return false;
        }
        input().cancel(pin.pointer);
        engine::current().requestRedraw();
        return true;
    });
}

bool MouseHand::liftPinAtMouse() {
    // All pins within 34 of the mouse go together, and the smaller size tells that there was at
    // least one.
    const std::size_t before = pins_.size();
    liftPins([this](const Pin& pin) { return (pin.point - mouse_).length() < fingerRadius; });
    return pins_.size() < before;
}

void MouseHand::updatePinch() {
    // At most 6 a frame either way: from 40 to 52 the gap goes through 46, and then the idle time
    // starts to run. Another notch before it passes 0.4 seconds carries on with the same pinch.
    const float step = std::clamp(pinch_.wantedGap - pinch_.gap, -gapPerFrame, gapPerFrame);
    if (std::abs(step) < 0.01F) {
        pinch_.idleSeconds += engine::current().frameSeconds();
        if (pinch_.idleSeconds > pinchRestSeconds) {
            endPinch();
        }
        return;
    }
    pinch_.gap += step;
    pinch_.idleSeconds = 0;
    input().move(leftPinchPointer, pinch_.centre - Vec2{pinch_.gap / 2, 0});
    input().move(rightPinchPointer, pinch_.centre + Vec2{pinch_.gap / 2, 0});
    engine::current().requestRedraw();
}

void MouseHand::endPinch() {
    // Setting the gap to 0 is what ends the pinch, so a further call finds nothing to cancel.
    if (std::exchange(pinch_.gap, 0.0F) > 0) {
        // Cancelled, since fingers that hardly moved would otherwise tap.
        input().cancel(leftPinchPointer);
        input().cancel(rightPinchPointer);
        engine::current().requestRedraw();
    }
}

}  // namespace hosts
