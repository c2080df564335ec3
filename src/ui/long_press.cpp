/*
 * Turns touches on the host into a timed gesture. A press captures the finger and arms one timer,
 * its ticks check the finger and fire the actions, and the release disarms it and closes a gesture
 * that had begun.
 */
#include "ui/long_press.h"

#include <utility>

#include "ui/stage.h"

namespace ui {
namespace {

constexpr std::string_view timerKey = "long press";
constexpr double firstTick = 1.5;
constexpr double laterTicks = 1.0;
constexpr float reach = 50;

}  // namespace

LongPressGesture::LongPressGesture(Object& host)
    : onBegin(host), onAction(host), onEnd(host), host_(host) {
    host.onTouchBegin.add([this](Event& event) { press(event); });
    host.onTouchEnd.add([this](Event& event) { release(event); });
}

void LongPressGesture::press(Event& event) {
    if (finger_ >= 0) {
        return;
    }
    event.captureTouch();
    finger_ = event.finger;
    start_ = host_.fromRoot(event.position);
    host_.setTimer(timerKey, firstTick, [this] { tick(); });
}

void LongPressGesture::tick() {
    const Vec2 point = host_.fromRoot(stage().touches.touchPosition(finger_));
    // The distance is in the host's own units. Straying past 50 ends the actions of this press,
    // but finger_ stays set, so the release still fires onEnd after a begin.
    if ((point - start_).length() > reach || !host_.isReachable()) {
        host_.clearTimer(timerKey);
        return;
    }
    if (!std::exchange(begun_, true)) {
        host_.setTimer(
            timerKey, laterTicks, [this] { tick(); }, Object::forever);
        onBegin.fire();
    }
    onAction.fire();
}

void LongPressGesture::release(const Event& event) {
    if (event.finger != finger_) {
        return;
    }
    // The state is reset before onEnd, so its handlers find the gesture ready for a new press.
    finger_ = -1;
    host_.clearTimer(timerKey);
    if (std::exchange(begun_, false)) {
        onEnd.fire();
    }
}

}  // namespace ui
