#pragma once

#include <memory>
#include <vector>

#include "ui/ease.h"
#include "ui/event.h"

namespace ui {

// A handle on a running tween. It may be dropped at once, or kept after the tween has ended.
class Tween {
public:
    Tween() = default;

    // Quadratic ease-out unless set.
    Tween& ease(Ease curve);
    // Runs after every change of the value, the last one too.
    Tween& onUpdate(Action action);
    Tween& onComplete(Action action);
    bool isRunning() const;
    // Stops it where it stands, without its completion.
    void kill();
    // Leaves the value alone from now on, but still ends on time, with its completion.
    void letGo();

private:
    friend class Tweener;
    struct State;
    std::weak_ptr<State> state_;
};

// Tweens advance in the order they were started, so the last one on a property decides.
class Tweener {
public:
    // `apply` is given the eased progress, from 0 to 1, from the next advance on.
    Tween start(engine::Owner owner, double seconds, std::function<void(float)> apply);
    void advance(double seconds);

private:
    std::vector<std::shared_ptr<Tween::State>> running_;
};

}  // namespace ui
