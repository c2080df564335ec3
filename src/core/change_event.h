#pragma once

#include <vector>

#include "engine/lifetime.h"

// Tells its subscribers, in the order they were added, that something changed.
class ChangeEvent {
public:
    using Subscription = int;

    // The handler is dropped once its owner has gone.
    Subscription add(engine::Owner owner, engine::Action handler);
    void remove(Subscription subscription);
    void raise();

private:
    struct Subscriber {
        Subscription subscription;
        engine::Owner owner;
        engine::Action handler;
    };

    void dropTheGone();

    std::vector<Subscriber> subscribers_;
    Subscription lastSubscription_ = 0;
};
