#include "engine/input.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::press(int pointer, Vec2 position) {
    if (find(pointer) != contacts_.end() || (!multiTouchEnabled && !contacts_.empty())) {
        return;
    }
    const int finger = lowestFreeFinger();
    contacts_.push_back({pointer, finger, position});
    touches_.push_back({TouchPhase::Began, finger, position});
}

void Input::move(int pointer, Vec2 position) {
    const auto contact = find(pointer);
    if (contact == contacts_.end() || contact->position == position) {
        return;
    }
    contact->position = position;
    // However often the host reports it, a finger moves once a frame.
    const auto latest = std::find_if(touches_.rbegin(), touches_.rend(), [&](const Touch& touch) {
        return touch.finger == contact->finger;
    });
    if (latest != touches_.rend() && latest->phase == TouchPhase::Moved) {
        latest->position = position;
    } else {
        touches_.push_back({TouchPhase::Moved, contact->finger, position});
    }
}

void Input::release(int pointer) {
    lift(pointer, TouchPhase::Ended);
}

void Input::cancel(int pointer) {
    lift(pointer, TouchPhase::Cancelled);
}

void Input::cancelAll() {
    while (!contacts_.empty()) {
        cancel(contacts_.back().pointer);
    }
}

void Input::hold(DeviceOrientation pose) {
    const auto pull = [pose](DeviceOrientation along, DeviceOrientation against) {
        return (pose == along ? 1.0F : 0.0F) - (pose == against ? 1.0F : 0.0F);
    };
    orientation = pose;
    acceleration = {pull(DeviceOrientation::LandscapeRight, DeviceOrientation::LandscapeLeft),
                    pull(DeviceOrientation::PortraitUpsideDown, DeviceOrientation::Portrait),
                    pull(DeviceOrientation::FaceDown, DeviceOrientation::FaceUp)};
}

std::vector<Touch> Input::takeTouches() {
    return std::exchange(touches_, {});
}

std::vector<Keystroke> Input::takeKeystrokes() {
    return std::exchange(keystrokes_, {});
}

std::vector<Input::Contact>::iterator Input::find(int pointer) {
    return std::find_if(contacts_.begin(), contacts_.end(),
                        [&](const Contact& contact) { return contact.pointer == pointer; });
}

int Input::lowestFreeFinger() const {
    int finger = 0;
    while (std::any_of(contacts_.begin(), contacts_.end(),
                       [&](const Contact& contact) { return contact.finger == finger; })) {
        ++finger;
    }
    return finger;
}

void Input::lift(int pointer, TouchPhase phase) {
    const auto contact = find(pointer);
    if (contact != contacts_.end()) {
        touches_.push_back({phase, contact->finger, contact->position});
        contacts_.erase(contact);
    }
}

}  // namespace engine
