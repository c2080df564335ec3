/*
 * Turns finger presses into drags. Each finger's press is remembered; once that finger has moved
 * far enough, start() makes the object the single dragged one, later moves shift it, and the
 * release drops it.
 */
#include "ui/dragger.h"

#include <utility>

#include "ui/component.h"

namespace ui {
namespace {

Vec2 inParent(const Object& object, Vec2 point) {
    return object.parent() ? object.parent()->fromRoot(point) : point;
}

}  // namespace

void Dragger::press(Object& object, const Event& event) {
    // The event reaches the innermost object first, and that one is the one to drag.
    for (const Object* inner = event.origin; inner && inner != &object; inner = inner->parent()) {
        if (inner->draggable()) {
            return;
        }
    }
    event.captureTouch();
    presses_[event.finger] = {object.weak_from_this(), event.position};
}

void Dragger::move(Object& object, Event& event) {
    const auto press = presses_.find(event.finger);
    if (press != presses_.end() && press->second.object.lock().get() == &object) {
        const Vec2 moved = event.position - press->second.position;
        if (std::abs(moved.x) >= threshold || std::abs(moved.y) >= threshold) {
            start(object, event);
        }
    } else if (dragged_.get() == &object && event.finger == finger_) {
        // Measured from where the drag began, so rounding does not add up. An object at 100 with
        // the finger caught at 50 goes to 103 when the finger reaches 53.
        const Vec2 to = objectStart_ + inParent(object, event.position) - fingerStart_;
        object.setPosition({std::round(to.x), std::round(to.y)});
        object.onDragMove.fire(event);
    }
}

void Dragger::release(Object& object, Event& event) {
    const auto press = presses_.find(event.finger);
    if (press != presses_.end() && press->second.object.lock().get() == &object) {
        presses_.erase(press);
    }
    if (dragged_.get() == &object && event.finger == finger_) {
        drop(event);
    }
}

void Dragger::stop(const Object& object) {
    std::erase_if(presses_,
                  [&](const auto& press) { return press.second.object.lock().get() == &object; });
    if (dragged_.get() == &object) {
        dragged_.reset();
    }
}

void Dragger::start(Object& object, Event& event) {
    // A second finger on the piece that is being dragged does not take it over.
    if (dragged_.get() != &object) {
        object.onDragStart.fire(event);
    }
    // The handlers may stop the drag before it has begun.
    if (presses_.contains(event.finger) && dragged_ && dragged_.get() != &object) {
        drop(event);
    }
    // Checked again, since the handlers just run may have called stop(). The finger's present
    // position becomes the start, so the object does not jump by the threshold.
    if (presses_.erase(event.finger) > 0 && !dragged_) {
        dragged_ = object.shared_from_this();
        finger_ = event.finger;
        objectStart_ = object.position();
        fingerStart_ = inParent(object, event.position);
    }
}

void Dragger::drop(Event event) {
    // A newcomer's event may carry another finger; this copy names the one that dragged.
    event.finger = finger_;
    // Cleared before the handlers run, so they see dragged() as null; the returned pointer keeps
    // the object alive until they finish.
    std::exchange(dragged_, nullptr)->onDragEnd.fire(event);
}

}  // namespace ui
