/*
 * Declares one object that plays both the ad mediation and the ad network, drawing on a layer it
 * does not own. The mediation and the network share the single initialize override, which has no
 * state to set up.
 */
#pragma once

#include <set>

#include "engine/sequence.h"
#include "services/ad_mediation.h"
#include "services/local/top_layer.h"
#include "services/mobile_ads.h"

namespace services {

// Serves the ads that are packed with the game.
class HouseAds final : public AdMediation, public MobileAds {
public:
    static constexpr int notStartedError = 1;

    // The layer must outlive this object, which keeps only a reference.
    explicit HouseAds(TopLayer& layer) : layer_(layer) {}

    void initialize(engine::Action onComplete) override;

    void start(const std::string& appKey, const std::vector<std::string>& adUnits) override;
    void setApplicationPaused(bool paused) override;

    void loadBanner(BannerSize size, BannerPosition position) override;
    void hideBanner() override;
    void destroyBanner() override;

    bool isInterstitialReady() const override { return interstitialReady_; }
    void loadInterstitial() override;
    void showInterstitial(const std::string& placement) override;

    void showRewardedVideo(const std::string& placement) override;

private:
    engine::Sequence soon(engine::Action action);
    void showBanner();

    TopLayer& layer_;
    std::set<std::string> units_;
    engine::Sequence bannerLoad_;
    bool interstitialReady_ = false;
    // Declared last, so it is destroyed first, while the members that its guarded actions use
    // still exist.
    engine::Lifetime lifetime_;
};

}  // namespace services
