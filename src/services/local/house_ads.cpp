/*
 * Shows the packed ads in the slots of a shared TopLayer and tells the game of them through
 * signals. start collects the ad units, and loading a banner or interstitial or showing a video
 * depends on its unit being among them. Load results and the interstitial's shown signal go
 * through soon, so the caller has its return before it hears of them.
 */
#include "services/local/house_ads.h"

#include "design/HouseBanner.h"
#include "design/HouseFilm.h"
#include "design/HouseInterstitial.h"
#include "design/HouseVideo.h"
#include "engine/engine.h"
#include "ui/stage.h"

namespace services {

void HouseAds::initialize(engine::Action onComplete) {
    if (onComplete) {
        soon(std::move(onComplete));
    }
}

void HouseAds::start(const std::string& /*appKey*/, const std::vector<std::string>& adUnits) {
    units_.insert(adUnits.begin(), adUnits.end());
}

void HouseAds::setApplicationPaused(bool paused) {
    // An empty slot gives null, and the cast passes that on, so nothing happens without a video.
    if (auto* video = dynamic_cast<UI_HouseVideo*>(layer_.at(TopLayer::Video))) {
        video->m_playback->setPaused(paused);
        video->m_film->m_story->setPaused(paused);
    }
}

void HouseAds::loadBanner(BannerSize /*size*/, BannerPosition /*position*/) {
    if (!units_.contains(bannerUnit)) {
        soon([this] { onBannerLoadFailed.emit({notStartedError, "banners were not started"}); });
        return;
    }
    // A second load takes the place of one still pending, so a single banner is built.
    bannerLoad_.kill();
    bannerLoad_ = soon([this] { showBanner(); });
}

void HouseAds::showBanner() {
    UI_HouseBanner& banner = *UI_HouseBanner::CreateInstance();
    // Rests on the bottom edge: a banner 100 high on a stage 1280 high gets y 1180.
    banner.setY(ui::stageSize.y - banner.height());
    layer_.open(TopLayer::Banner, banner);
    onBannerLoaded.emit();
}

void HouseAds::hideBanner() {
    if (ui::Component* banner = layer_.at(TopLayer::Banner)) {
        banner->HideUI();
    }
}

void HouseAds::destroyBanner() {
    // A pending load would otherwise open the banner after it was destroyed.
    bannerLoad_.kill();
    layer_.close(TopLayer::Banner);
}

void HouseAds::loadInterstitial() {
    if (units_.contains(interstitialUnit)) {
        soon([this] { interstitialReady_ = true; });
    }
}

void HouseAds::showInterstitial(const std::string& /*placement*/) {
    if (!interstitialReady_) {
        return;
    }
    // Each show uses up the loaded state, so the next one needs another loadInterstitial.
    interstitialReady_ = false;

    UI_HouseInterstitial& sheet = *UI_HouseInterstitial::CreateInstance();
    const engine::Action close = lifetime_.owner().guard([this] {
        layer_.close(TopLayer::Interstitial);
        onInterstitialClosed.emit();
    });
    sheet.m_accept->onClick.set(close);
    sheet.m_dismiss->onClick.set(close);
    layer_.open(TopLayer::Interstitial, sheet);
    soon([this] { onInterstitialShowSucceeded.emit(); });
}

void HouseAds::showRewardedVideo(const std::string& placement) {
    if (!units_.contains(rewardedVideoUnit)) {
        return;
    }
    const engine::Owner owner = lifetime_.owner();
    UI_HouseVideo& video = *UI_HouseVideo::CreateInstance();
    video.m_dismiss->onClick.set(owner.guard([this] { layer_.close(TopLayer::Video); }));
    layer_.open(TopLayer::Video, video);
    video.m_playback->play(owner.guard([this, placement] {
        // Closed before the signal, so that a video opened by a handler is not closed by this
        // line.
        layer_.close(TopLayer::Video);
        onVideoRewarded.emit(placement);
    }));
}

engine::Sequence HouseAds::soon(engine::Action action) {
    return engine::after(0, lifetime_.owner(), std::move(action));
}

}  // namespace services
