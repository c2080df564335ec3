/*
 * Declares the link between the ad service and adController: start() launches and subscribes, and
 * the static handlers react to events without touching this object.
 */
#pragma once

#include <string>

#include "core/settings.h"
#include "engine/scene.h"
#include "services/ad_mediation.h"

// Starts the ad service and passes its events on to adController.
class AdMediationController final : public engine::SceneObject {
public:
    AdMediationController(services::AdMediation& ads, const Settings& settings);

    void start() override;
    void onApplicationPause(bool paused) override { ads_.setApplicationPaused(paused); }

private:
    static void BannerAdLoadedEvent();
    static void BannerAdLoadFailedEvent(const services::AdError& error);
    static void InterstitialAdClosedEvent();
    static void InterstitialAdShowSucceededEvent();
    static void RewardedVideoAdRewardedEvent(const std::string& placement);

    // Held by reference: the service must outlive this object.
    services::AdMediation& ads_;
    std::string appKey_;
};
