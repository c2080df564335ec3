#pragma once

#include <functional>
#include <vector>

#include "engine/lifetime.h"

namespace engine {

// An event that calls its handlers in the order they were added.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(const Args&...)>;
    using Subscription = int;

    // The handler hears it for as long as its owner lives.
    Subscription add(Owner owner, Handler handler) {
        std::erase_if(subscribers_, [](const Subscriber& each) { return !each.owner.isAlive(); });
        subscribers_.push_back({++lastSubscription_, std::move(owner), std::move(handler)});
        return lastSubscription_;
    }

    void remove(Subscription subscription) {
        std::erase_if(subscribers_,
                      [&](const Subscriber& each) { return each.subscription == subscription; });
    }

    void emit(const Args&... args) const {
        // A copy, since a handler may add or remove subscribers.
        for (const Subscriber& subscriber : std::vector<Subscriber>(subscribers_)) {
            if (subscriber.owner.isAlive()) {
                subscriber.handler(args...);
            }
        }
    }

private:
    struct Subscriber {
        Subscription subscription;
        Owner owner;
        Handler handler;
    };

    std::vector<Subscriber> subscribers_;
    Subscription lastSubscription_ = 0;
};

}  // namespace engine
