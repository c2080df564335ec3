/*
 * Starts the ad service on a device and turns its events into calls on adController. The handlers
 * keep no state and go through adController::instance, so that object must exist whenever an event
 * arrives.
 */
#include "bridges/ad_mediation_controller.h"

#include "bridges/ad_controller.h"
#include "bridges/outside_request.h"

using services::AdMediation;

// Any platform other than iPhone gets the Android key.
AdMediationController::AdMediationController(AdMediation& ads, const Settings& settings)
    : ads_(ads),
      appKey_(settings.platform == engine::Platform::IPhone ? settings.adKeyIPhone
                                                            : settings.adKeyAndroid) {}

void AdMediationController::start() {
    if (outside_request::isOnDevice()) {
        ads_.start(appKey_, {AdMediation::rewardedVideoUnit, AdMediation::interstitialUnit,
                             AdMediation::bannerUnit});
    }
    // Subscribed on every platform, though only a device starts the service.
    ads_.onBannerLoaded.add(owner(), BannerAdLoadedEvent);
    ads_.onBannerLoadFailed.add(owner(), BannerAdLoadFailedEvent);
    ads_.onInterstitialClosed.add(owner(), InterstitialAdClosedEvent);
    ads_.onInterstitialShowSucceeded.add(owner(), InterstitialAdShowSucceededEvent);
    ads_.onVideoRewarded.add(owner(), RewardedVideoAdRewardedEvent);
}

void AdMediationController::BannerAdLoadedEvent() {
    engine::logInfo("Banner loaded");
    // From here on request_banner() loads no further banner.
    adController::instance->isBannerReady = true;
}

void AdMediationController::BannerAdLoadFailedEvent(const services::AdError& error) {
    engine::logInfo("Banner load failed " + std::to_string(error.code));
}

void AdMediationController::InterstitialAdClosedEvent() {
    // Asks for the next interstitial at once, so that a later request_intel() can find one ready.
    adController::instance->preload_intel();
}

void AdMediationController::InterstitialAdShowSucceededEvent() {
    adController::instance->callback_intel();
}

void AdMediationController::RewardedVideoAdRewardedEvent(const std::string& /*placement*/) {
    adController::instance->callback_video();
}
