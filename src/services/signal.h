#pragma once

#include <functional>
#include <vector>

#include "engine/lifetime.h"

namespace services {

// An event of a service. A handler hears it for as long as its owner lives.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(const Args&...)>;

    void subscribe(engine::Owner owner, Handler handler) {
        subscribers_.push_back({std::move(owner), std::move(handler)});
    }

    void emit(const Args&... args) const {
        // A copy, since a handler may subscribe another.
        for (const Subscriber& subscriber : std::vector<Subscriber>(subscribers_)) {
            if (subscriber.owner.isAlive()) {
                subscriber.handler(args...);
            }
        }
    }

private:
    struct Subscriber {
        engine::Owner owner;
        Handler handler;
    };

    std::vector<Subscriber> subscribers_;
};

}  // namespace services
