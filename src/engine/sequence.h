#pragma once

#include <memory>
#include <vector>

#include "engine/lifetime.h"

namespace engine {

// Sixty frames do not add up to exactly a second; this much early still counts as on time.
inline constexpr double timeSlack = 1e-4;

// A handle on waits and callbacks that run one after another. It may be dropped at once.
class Sequence {
public:
    // Not running, and nothing can be appended.
    Sequence() = default;

    Sequence& appendInterval(double seconds);
    Sequence& appendCallback(Action callback);
    bool isRunning() const;
    // Ends it without running what is left.
    void kill();

private:
    friend class Sequencer;
    struct State;
    std::weak_ptr<State> state_;
};

class Sequencer {
public:
    // Runs from the next advance on, for as long as its owner lives.
    Sequence start(Owner owner = {});
    void advance(double seconds);

private:
    std::vector<std::shared_ptr<Sequence::State>> running_;
};

}  // namespace engine
