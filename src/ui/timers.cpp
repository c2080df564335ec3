/*
 * Runs timed actions for objects, one per object and key. Clearing only marks a timer as over;
 * advance drops such timers after its round of actions.
 */
#include "ui/timers.h"

#include <algorithm>

#include "engine/sequence.h"
#include "ui/object.h"

namespace ui {

void Timers::set(const Object& object, std::string_view key, double interval, Action action,
                 int times) {
    clear(object, key);
    timers_.push_back(std::make_shared<Timer>(
        Timer{&object, object.owner(), key, interval, std::move(action), times}));
}

void Timers::clear(const Object& object, std::string_view key) {
    for (const auto& timer : timers_) {
        if (timer->object == &object && timer->key == key) {
            timer->timesLeft = 0;
        }
    }
}

void Timers::advance(double seconds) {
    // Goes over a copy, since an action may set timers and so grow the list.
    for (const auto& timer : std::vector(timers_)) {
        timer->elapsed += seconds;
        if (timer->isOver() || timer->elapsed + engine::timeSlack < timer->interval) {
            continue;
        }
        // After a stall it fires once, not once for every interval missed.
        timer->elapsed = std::min(timer->elapsed - timer->interval, timer->interval / 2);
        // Counted before the action, which may clear this timer: a decrement afterwards would turn
        // its 0 into -1 and revive it.
        if (timer->timesLeft != Object::forever) {
            --timer->timesLeft;
        }
        timer->action();
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->isOver(); });
}

}  // namespace ui
