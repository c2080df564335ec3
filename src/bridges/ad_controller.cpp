/*
 * Requests banners, interstitials and rewarded videos, and reports shown interstitials and videos
 * to analytics. Banners and interstitials are skipped once ads are removed; videos are not. A show
 * request first stores its reporting action in a field, and the matching callback runs that action
 * at most once.
 */
#include "bridges/ad_controller.h"

#include "bridges/analytics_controller.h"
#include "bridges/outside_request.h"
#include "core/prefs.h"

using outside_request::runOnce;

namespace {

bool areAdsRemoved() {
    return Prefs::IsRemovedAds() == "true";
}

// Logs the event's name now, and returns the action that reports it once the ad has been seen.
engine::Action announce(const std::string& event, const std::string& placement) {
    engine::logInfo(event);
    return [=] { analyticsController::instance->LogEvent(event, "placement_name", placement); };
}

}  // namespace

void adController::request_banner() {
    if (!areAdsRemoved() && !isBannerReady) {
        ads_.loadBanner(services::BannerSize::Smart, services::BannerPosition::Bottom);
    }
}

void adController::remove_banner() {
    ads_.hideBanner();
    ads_.destroyBanner();
}

void adController::preload_intel() {
    if (!areAdsRemoved() && !ads_.isInterstitialReady()) {
        ads_.loadInterstitial();
    }
}

void adController::request_intel(const std::string& placementName) {
    if (areAdsRemoved() || !outside_request::isOnDevice()) {
        return;
    }
    // A video clears this flag. The next request then only sets it again and shows nothing; the
    // one after that can show an ad.
    if (!willShowIntelAd) {
        willShowIntelAd = true;
        return;
    }
    if (!ads_.isInterstitialReady()) {
        ads_.loadInterstitial();
        return;
    }
    // Stored before the show call, so that callback_intel() finds it however soon the ad is
    // reported.
    LogEventAD_Intel = announce("ad_ins_show", placementName);
    ads_.showInterstitial(placementName);
    analyticsController::instance->ChannelEvent("request_intel");
}

void adController::callback_intel() {
    if (runOnce(LogEventAD_Intel)) {
        analyticsController::instance->ChannelEvent("callback_intel");
    }
}

void adController::request_video(engine::Action videocallback, const std::string& placementName) {
    _videocallback = std::move(videocallback);
    // Captures by reference, which holds because begin() runs it before returning or not at all.
    // In the editor it is skipped, so no event is stored and willShowIntelAd keeps its value.
    const auto showVideo = [&] {
        LogEventAD = announce("ad_rev_show", placementName);
        ads_.showRewardedVideo(placementName);
        willShowIntelAd = false;
    };
    outside_request::begin(owner(), showVideo, [this] { callback_video(); });
}

void adController::callback_video() {
    outside_request::finish(owner(), [this] {
        runOnce(LogEventAD);
        if (runOnce(_videocallback)) {
            analyticsController::instance->ChannelEvent("callback_video");
        }
    });
}
