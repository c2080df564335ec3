/*
 * Keeps timed actions for objects; each stays live until its count runs out or its owner is gone.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ui/event.h"

namespace ui {

// The timers behind Object::setTimer.
class Timers {
public:
    void set(const Object& object, std::string_view key, double interval, Action action, int times);
    void clear(const Object& object, std::string_view key);
    void advance(double seconds);

private:
    struct Timer {
        const Object* object;
        engine::Owner owner;
        // A view, not a copy: the characters must outlive the timer, as string literals do.
        std::string_view key;
        double interval;
        Action action;
        int timesLeft;
        double elapsed = 0;

        bool isOver() const { return timesLeft == 0 || !owner.isAlive(); }
    };

    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace ui
