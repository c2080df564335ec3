/*
 * Turns each finger's phases into calls on the listeners of the objects beneath it. The beginning
 * records the chain from the innermost object hit up through its ancestors. Moves go to the
 * captors and to objects newly rolled over. The end goes to the captors, then to the rest of the
 * chain now beneath, and may become a click on the chain first pressed. The finger's record is
 * stored before the begin event and removed before the end events, so handlers that call capture
 * or cancelClick find it only while the finger is down.
 */
#include "ui/touch_router.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "ui/stage.h"
#include "ui/text_input.h"

namespace ui {
namespace {

using Objects = std::vector<std::shared_ptr<Object>>;

constexpr double doubleClickSeconds = 0.35;

bool holds(const Objects& objects, const std::shared_ptr<Object>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

bool isWithinReach(Vec2 gap) {
    return std::abs(gap.x) <= TouchRouter::clickReach && std::abs(gap.y) <= TouchRouter::clickReach;
}

void bubble(const Objects& chain, Listener Object::*listener, Event event) {
    event.origin = chain.empty() ? nullptr : chain.front().get();
    for (const auto& object : chain) {
        if (!event.propagationStopped) {
            ((*object).*listener).fire(event);
        }
    }
}

void showPressed(const Objects& chain, bool pressed) {
    for (const auto& object : chain) {
        object->setPressed(pressed, *chain.front());
    }
}

}  // namespace

Vec2 TouchRouter::touchPosition(int finger) const {
    return isDown(finger) ? fingers_.at(finger).position : lastPosition_;
}

void TouchRouter::capture(int finger, Object& captor) {
    if (isDown(finger) && !holds(fingers_[finger].captors, captor.shared_from_this())) {
        fingers_[finger].captors.push_back(captor.shared_from_this());
    }
}

void TouchRouter::cancelClick(int finger) {
    // The exchange lets this act once per touch; nothing sets mayClick again before the finger is
    // lifted.
    if (isDown(finger) && std::exchange(fingers_[finger].mayClick, false)) {
        showPressed(fingers_[finger].pressed, false);
    }
}

void TouchRouter::route(const engine::Touch& touch) {
    Event event;
    event.finger = touch.finger;
    event.position = lastPosition_ = touch.position;
    if (touch.phase == engine::TouchPhase::Began) {
        begin(event);
    } else if (touch.phase == engine::TouchPhase::Moved) {
        move(event);
    } else {
        end(event, touch.phase);
    }
}

TouchRouter::Chain TouchRouter::chainAt(Vec2 point) {
    Chain chain;
    for (Object* object = root().hitTest(point); object; object = object->parent()) {
        chain.push_back(object->shared_from_this());
    }
    return chain;
}

void TouchRouter::begin(Event event) {
    const Chain chain = chainAt(event.position);
    fingers_[event.finger] = {event.position, event.position, chain, chain, {}};
    stage().setFocus(chain.empty() ? nullptr : dynamic_cast<TextInput*>(chain.front().get()));
    showPressed(chain, true);
    bubble(chain, &Object::onTouchBegin, event);
}

void TouchRouter::move(Event event) {
    Finger& finger = fingers_.at(event.finger);
    if (finger.position == event.position) {
        return;
    }
    const Vec2 from = std::exchange(finger.position, event.position);
    // Measured from the start, not from the last move: from x 100, a move to 151 rules out the
    // click, even if the finger comes back.
    if (!isWithinReach(finger.position - finger.start)) {
        cancelClick(event.finger);
    }
    // A copy, since a handler may capture the finger for another object and so grow the list.
    for (const auto& captor : Chain(finger.captors)) {
        if (captor->isReachable()) {
            captor->onTouchMove.fire(event);
        }
    }
    const Chain before = std::exchange(finger.hovered, chainAt(event.position));
    for (const auto& object : finger.hovered) {
        // An object in both chains still gets the event if rollsOverAt turns from false to true
        // between the two positions.
        const bool wasOver = holds(before, object) && object->rollsOverAt(from);
        if (!wasOver && object->rollsOverAt(event.position)) {
            object->onRollOver.fire(event);
        }
    }
}

void TouchRouter::end(Event event, engine::TouchPhase phase) {
    const Finger finger = std::move(fingers_.at(event.finger));
    fingers_.erase(event.finger);
    showPressed(finger.pressed, false);

    Chain under = chainAt(event.position);
    // Even one that has been locked meanwhile hears of it, so that it can let go.
    for (const auto& captor : finger.captors) {
        captor->onTouchEnd.fire(event);
    }
    // A captor has already heard the end, and must not hear it twice.
    std::erase_if(under, [&](const auto& object) { return holds(finger.captors, object); });
    bubble(under, &Object::onTouchEnd, event);

    if (phase == engine::TouchPhase::Ended && finger.mayClick) {
        click(event, finger.pressed);
    }
}

// Goes to the chain pressed at the beginning, even if the finger was lifted over something else
// within reach.
void TouchRouter::click(Event event, const Chain& pressed) {
    if (pressed.empty() || !pressed.front()->isShownOnStage() || !pressed.front()->isReachable()) {
        return;
    }
    const double now = engine::current().realSecondsSinceStart();
    // With taps in one place at 1.0, 1.3 and 1.5 seconds, the second is a double click and resets
    // the record to -1, so the third is single.
    event.isDoubleClick = lastClick_.at >= 0 && now - lastClick_.at < doubleClickSeconds &&
                          isWithinReach(event.position - lastClick_.position);
    // A third tap begins a new pair.
    lastClick_ = event.isDoubleClick ? Click{} : Click{now, event.position};
    bubble(pressed, &Object::onClick, event);
}

}  // namespace ui
