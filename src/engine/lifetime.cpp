/*
 * Wraps an action so that its owner is checked at each run, not when wrapping.
 */
#include "engine/lifetime.h"

namespace engine {

Action Owner::guard(Action action) const {
    return [owner = *this, action = std::move(action)] {
        if (owner.isAlive()) {
            action();
        }
    };
}

}  // namespace engine
