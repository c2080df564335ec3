#pragma once

#include "services/ad_mediation.h"
#include "services/analytics.h"
#include "services/mobile_ads.h"

namespace services {

// All that the game asks of the outside world, but for the store, which is the host activity.
struct Services {
    AdMediation& ads;
    MobileAds& mobileAds;
    AppEvents& appEvents;
    EventAnalytics& eventAnalytics;
    ChannelAnalytics& channelAnalytics;
    Attribution& attribution;
};

}  // namespace services
