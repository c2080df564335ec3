#pragma once

#include "engine/lifetime.h"

namespace services {

// The ad network's own start-up, apart from the mediation's.
class MobileAds {
public:
    virtual ~MobileAds() = default;

    // The completion runs after the call has returned; it may be empty.
    virtual void initialize(engine::Action onComplete) = 0;
};

}  // namespace services
