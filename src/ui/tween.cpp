/*
 * Moves values over time. The Tweener's list keeps the states alive while the handles hold weak
 * pointers, so a handle's methods do nothing once its state has been dropped. Each advance passes
 * the eased progress to `apply`, then runs the update action and, at the end, the completion;
 * states that have ended or lost their owner are dropped afterwards.
 */
#include "ui/tween.h"

#include "engine/sequence.h"

namespace ui {

struct Tween::State {
    engine::Owner owner;
    double length = 0;
    std::function<void(float)> apply;
    Ease curve = Ease::QuadOut;
    Action onUpdate, onComplete;
    double elapsed = 0;
    bool ended = false;

    bool isRunning() const { return !ended && owner.isAlive(); }

    void advance(double seconds) {
        if (!isRunning()) {
            return;
        }
        elapsed += seconds;
        // Arriving within the slack counts, so rounding in the summed steps costs no extra frame.
        // A length of 0 arrives at once and skips the division.
        const bool arrived = elapsed + engine::timeSlack >= length;
        apply(arrived ? 1 : eased(curve, static_cast<float>(elapsed / length)));
        if (onUpdate) {
            onUpdate();
        }
        // The update may have killed it.
        if (arrived && isRunning()) {
            // Set before the call, so a completion that asks isRunning gets false.
            ended = true;
            if (onComplete) {
                onComplete();
            }
        }
    }
};

Tween& Tween::ease(Ease curve) {
    if (const auto state = state_.lock()) {
        state->curve = curve;
    }
    return *this;
}

Tween& Tween::onUpdate(Action action) {
    if (const auto state = state_.lock()) {
        state->onUpdate = std::move(action);
    }
    return *this;
}

Tween& Tween::onComplete(Action action) {
    if (const auto state = state_.lock()) {
        state->onComplete = std::move(action);
    }
    return *this;
}

bool Tween::isRunning() const {
    const auto state = state_.lock();
    return state && state->isRunning();
}

void Tween::kill() {
    if (const auto state = state_.lock()) {
        state->ended = true;
    }
}

void Tween::letGo() {
    if (const auto state = state_.lock()) {
        // Calling an empty std::function throws, and advance tests only onUpdate before its call,
        // so apply gets one that does nothing.
        state->apply = [](float) {};
        state->onUpdate = {};
    }
}

Tween Tweener::start(engine::Owner owner, double seconds, std::function<void(float)> apply) {
    const auto& state = running_.emplace_back(std::make_shared<Tween::State>());
    state->owner = std::move(owner);
    state->length = seconds;
    state->apply = std::move(apply);
    Tween tween;
    tween.state_ = state;
    return tween;
}

void Tweener::advance(double seconds) {
    // Walks a copy, because a callback may start another tween and so reallocate running_. The new
    // one waits for the next advance.
    for (const auto& state : std::vector(running_)) {
        state->advance(seconds);
    }
    std::erase_if(running_, [](const auto& state) { return !state->isRunning(); });
}

}  // namespace ui
