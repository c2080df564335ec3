/*
 * Keeps a list of handlers with their owners and calls them on raise(). Entries whose owner has
 * gone are skipped at once and removed at the next add().
 */
#include "core/change_event.h"

ChangeEvent::Subscription ChangeEvent::add(engine::Owner owner, engine::Action handler) {
    dropTheGone();
    subscribers_.push_back({++lastSubscription_, std::move(owner), std::move(handler)});
    return lastSubscription_;
}

void ChangeEvent::remove(Subscription subscription) {
    std::erase_if(subscribers_,
                  [&](const Subscriber& each) { return each.subscription == subscription; });
}

void ChangeEvent::raise() {
    // A copy, since a handler may add or remove subscribers.
    for (const Subscriber& subscriber : std::vector<Subscriber>(subscribers_)) {
        // Checked just before each call, since an earlier handler may have ended this owner. A
        // subscriber removed during the round is still called in it.
        if (subscriber.owner.isAlive()) {
            subscriber.handler();
        }
    }
}

void ChangeEvent::dropTheGone() {
    std::erase_if(subscribers_, [](const Subscriber& each) { return !each.owner.isAlive(); });
}
