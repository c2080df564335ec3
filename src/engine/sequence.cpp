/*
 * Runs timed callbacks from a clock that the caller advances. The Sequencer owns each state and
 * the handle only watches it, so once a state has ended and been erased, appending or killing
 * through the handle does nothing.
 */
#include "engine/sequence.h"

namespace engine {

struct Sequence::State {
    struct Step {
        double at;
        Action callback;
    };

    Owner owner;
    std::vector<Step> steps;
    std::size_t next = 0;
    double length = 0;
    double elapsed = 0;
    bool ended = false;

    bool isRunning() const { return !ended && owner.isAlive(); }

    void advance(double seconds) {
        elapsed += seconds;
        while (isRunning() && next < steps.size() && steps[next].at <= elapsed + timeSlack) {
            // The step is moved out and counted before the call, because the callback may append
            // steps and so move the vector's contents.
            const Action callback = std::move(steps[next++].callback);
            callback();
        }
        ended = ended || (next == steps.size() && length <= elapsed + timeSlack);
    }
};

Sequence& Sequence::appendInterval(double seconds) {
    if (const auto state = state_.lock()) {
        state->length += seconds;
    }
    return *this;
}

Sequence& Sequence::appendCallback(Action callback) {
    if (const auto state = state_.lock()) {
        // A callback is due at the length so far: interval 1, callback, interval 2, callback gives
        // steps at 1 and 3.
        state->steps.push_back({state->length, std::move(callback)});
    }
    return *this;
}

bool Sequence::isRunning() const {
    const auto state = state_.lock();
    return state && state->isRunning();
}

void Sequence::kill() {
    if (const auto state = state_.lock()) {
        state->ended = true;
    }
}

Sequence Sequencer::start(Owner owner) {
    running_.push_back(std::make_shared<Sequence::State>());
    running_.back()->owner = std::move(owner);
    Sequence sequence;
    sequence.state_ = running_.back();
    return sequence;
}

void Sequencer::advance(double seconds) {
    // Goes over a copy, since a callback may start another sequence and grow running_.
    for (const auto& state : std::vector(running_)) {
        state->advance(seconds);
    }
    std::erase_if(running_, [](const auto& state) { return !state->isRunning(); });
}

}  // namespace engine
