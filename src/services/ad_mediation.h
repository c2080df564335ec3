#pragma once

#include <string>
#include <vector>

#include "engine/signal.h"

namespace services {

enum class BannerSize { Smart };  // as wide as the screen
enum class BannerPosition { Bottom };

struct AdError {
    int code;
    std::string description;
};

// Banners, interstitials and rewarded videos. No event fires inside the call that causes it.
class AdMediation {
public:
    static constexpr const char* rewardedVideoUnit = "rewardedvideo";
    static constexpr const char* interstitialUnit = "interstitial";
    static constexpr const char* bannerUnit = "banner";

    virtual ~AdMediation() = default;

    // Only the units named here serve ads.
    virtual void start(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual void setApplicationPaused(bool paused) = 0;

    // A banner shows as soon as it has loaded.
    virtual void loadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;

    virtual bool isInterstitialReady() const = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial(const std::string& placement) = 0;

    virtual void showRewardedVideo(const std::string& placement) = 0;

    engine::Signal<> onBannerLoaded;
    engine::Signal<AdError> onBannerLoadFailed;
    engine::Signal<> onInterstitialClosed;
    engine::Signal<> onInterstitialShowSucceeded;
    engine::Signal<std::string> onVideoRewarded;  // with the placement
};

}  // namespace services
