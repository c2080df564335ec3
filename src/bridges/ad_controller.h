#pragma once

#include <string>

#include "core/scene_singleton.h"
#include "services/ad_mediation.h"

// The game's banner, interstitials and rewarded videos.
class adController final : public SceneSingleton<adController> {
public:
    explicit adController(services::AdMediation& ads) : ads_(ads) {}

    void request_banner();
    void remove_banner();

    void preload_intel();
    void request_intel(const std::string& placementName);
    void callback_intel();

    // The action stays pending until a reward arrives or a newer request replaces it. That may
    // be long after its screen has gone: guard it with an owner where that matters.
    void request_video(engine::Action videocallback, const std::string& placementName);
    void callback_video();

    bool isBannerReady = false;
    // False after a video: the player is spared the next interstitial.
    bool willShowIntelAd = true;

private:
    services::AdMediation& ads_;
    engine::Action _videocallback;
    engine::Action LogEventAD;
    engine::Action LogEventAD_Intel;
};
