/*
 * Plays ads in whole simulated games and checks what reaches the stage, the speaker and the event
 * records. Tests ask adController for an ad and then move the game's clock, since loading, closing
 * and rewarding take time. Reading events also takes them, so forgetEvents leaves out those of the
 * launch. The last test gives the mediation controller a recorder instead and looks at the calls
 * it gets.
 */
#include <gtest/gtest.h>

#include "bridge_game.h"
#include "bridges/ad_controller.h"
#include "bridges/ad_mediation_controller.h"
#include "core/app_config.h"
#include "core/prefs.h"
#include "design/shopContentComp.h"

namespace {

// In seconds: enough for a video to play out and its reward to arrive.
constexpr double longerThanAVideo = 12;

adController& ads() {
    return *adController::instance;
}

// Asks for an interstitial, and closes it if one comes.
bool interstitialComes(BridgeGame& game) {
    ads().request_intel("dp_game_ins");
    game.wait(0.6);
    if (!game.shows("HouseInterstitial")) {
        return false;
    }
    // Closed here, so that it is not still on the stage at the next check.
    game.run("service cancel\n wait 0.6");
    return true;
}

TEST(Ads, EachPlatformHasItsOwnRules) {
    struct Case {
        Platform platform;
        bool hasAds, rewards;
    };
    // The editor shows no ads but still pays the reward. The other platform does neither, and
    // there the music is expected to stay off.
    for (const Case& each :
         {Case{Platform::Android, true, true}, Case{Platform::IPhone, true, true},
          Case{Platform::Editor, false, true}, Case{Platform::Other, false, false}}) {
        SCOPED_TRACE(static_cast<int>(each.platform));
        BridgeGame game(each.platform);
        // Loads an interstitial ahead, so that the first request below can already show it.
        ads().preload_intel();
        game.wait(0.1);
        EXPECT_EQ(game.shows("HouseBanner"), each.hasAds);
        EXPECT_EQ(ads().isBannerReady, each.hasAds);
        EXPECT_EQ(interstitialComes(game), each.hasAds);

        game.forgetEvents();
        int rewards = 0;
        ads().request_video([&] { ++rewards; }, "dp_new_rev");
        // The overlay and the silence are expected on each platform, even where no video comes.
        EXPECT_TRUE(game.shows("LoadingLayer"));
        EXPECT_EQ(game.shows("HouseVideo"), each.hasAds);
        EXPECT_FALSE(game.speaker.musicPlaying);

        game.wait(longerThanAVideo);
        EXPECT_EQ(rewards, each.rewards ? 1 : 0);
        EXPECT_EQ(game.speaker.musicPlaying, each.rewards);
        EXPECT_FALSE(game.shows("LoadingLayer"));
        EXPECT_EQ(game.appEvents(),
                  each.hasAds ? Lines{R"(ad_rev_show_2 placement_name="dp_new_rev")"} : Lines{});
        EXPECT_EQ(game.channelEvents(), each.hasAds ? Lines{"callback_video"} : Lines{});
    }
}

TEST(Ads, AnInterstitialIsLoadedFirstThenReportedAndLoadedAgain) {
    BridgeGame game;
    game.forgetEvents();
    // Nothing was preloaded, so the first request shows nothing and the second one gets the ad.
    EXPECT_FALSE(interstitialComes(game));
    EXPECT_TRUE(interstitialComes(game));
    ads().callback_intel();
    EXPECT_EQ(game.appEvents(), Lines{R"(ad_ins_show_2 placement_name="dp_game_ins")"});
    EXPECT_EQ(game.channelEvents(), (Lines{"request_intel", "callback_intel"}));
    // This one comes at the first request, so another ad must have been loaded since the last was
    // shown.
    EXPECT_TRUE(interstitialComes(game));
}

TEST(Ads, OnlyTheLastOfTwoVideosRewardsAndOneInterstitialIsSpared) {
    BridgeGame game;
    ads().preload_intel();
    game.forgetEvents();
    std::string rewards;
    ads().request_video([&] { rewards += "first"; }, "one");
    // Asked while the first is still pending: its reward takes the place of the first one, which
    // is never paid.
    ads().request_video([&] { rewards += "second"; }, "two");
    game.wait(longerThanAVideo);
    EXPECT_EQ(rewards, "second");
    EXPECT_EQ(game.appEvents(), Lines{R"(ad_rev_show_2 placement_name="two")"});
    // An interstitial was preloaded, yet the first request after the videos shows none. The one
    // after it does.
    EXPECT_FALSE(interstitialComes(game));
    EXPECT_TRUE(interstitialComes(game));
}

TEST(Ads, AClosedVideoLeavesItsRewardPendingForOneLaterEvent) {
    BridgeGame game;
    int rewards = 0;
    ads().request_video([&] { ++rewards; }, "");
    // Closed after one second, too early for the reward. After the long wait the overlay has gone,
    // but the music is still off.
    game.run("wait 1\n service cancel\n wait 12");
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(game.speaker.musicPlaying);
    EXPECT_FALSE(game.shows("LoadingLayer"));

    game.forgetEvents();
    // In the first pass the reward comes between 0.4 and 0.6 seconds after the callback. In the
    // second it has been used up, so the count stays at 1, though the overlay appears again.
    for (int event = 0; event < 2; ++event) {
        ads().callback_video();
        game.wait(0.4);
        EXPECT_EQ(rewards, event);
        game.wait(0.2);
        EXPECT_EQ(rewards, 1);
        EXPECT_TRUE(game.shows("LoadingLayer"));
        game.wait(0.5);
        EXPECT_FALSE(game.shows("LoadingLayer"));
    }
    // The callback ran twice, yet a single event is expected.
    EXPECT_EQ(game.channelEvents(), Lines{"callback_video"});
}

TEST(Ads, ARewardMayAskForTheNextVideo) {
    BridgeGame game(Platform::Editor);
    bool rewarded = false;
    // The inner request is made while the outer reward runs, so clearing the pending reward after
    // that run would lose the new one.
    ads().request_video([&] { ads().request_video([&] { rewarded = true; }, ""); }, "");
    // Both rounds together end between 2.9 and 3.2 seconds.
    game.wait(2.9);
    EXPECT_FALSE(rewarded);
    game.wait(0.3);
    EXPECT_TRUE(rewarded);
}

TEST(Ads, OnceRemovedOnlyVideosRemain) {
    BridgeGame game;
    Prefs::setIsRemovedAds("true");
    game.frame();
    // The flag is set before this launch, so the ads start up with it in place.
    game.relaunch();
    ads().preload_intel();
    EXPECT_FALSE(interstitialComes(game));
    // Asked twice, because a first request that shows nothing might merely have started the
    // loading.
    EXPECT_FALSE(interstitialComes(game));
    EXPECT_FALSE(game.shows("HouseBanner"));
    ads().request_video([] {}, "");
    EXPECT_TRUE(game.shows("HouseVideo"));
}

TEST(Ads, TheKeyCounterOffersAKeyForEveryVideo) {
    BridgeGame game;
    game.run("wait 1\n tap n131.n103\n wait 1");
    game.forgetEvents();
    // Each video pays one key, so the second pass starts from 4, and its event must say so.
    for (const int keys : {3, 4}) {
        game.tap(game.pointOn(*UI_shopContentComp::Instance->m_n132));
        game.wait(longerThanAVideo);
        EXPECT_EQ(AppConfig::myPlayer.keys(), keys + 1);
        EXPECT_EQ(game.appEvents(),
                  (Lines{"game_store_adget_2 if_play=0 tips_keys=" + std::to_string(keys),
                         R"(ad_rev_show_2 placement_name="dp_storekey_rev")"}));
    }
}

// Keeps the key, the ad units and the pauses in one list, so that their order is checked too. No
// interstitial is ever ready here.
struct StartRecorder : services::AdMediation {
    Lines calls;

    void start(const std::string& appKey, const Lines& adUnits) override {
        calls.push_back(appKey);
        calls.insert(calls.end(), adUnits.begin(), adUnits.end());
    }
    void setApplicationPaused(bool paused) override { calls.push_back(paused ? "away" : "back"); }
    void loadBanner(services::BannerSize, services::BannerPosition) override {}
    void hideBanner() override {}
    void destroyBanner() override {}
    bool isInterstitialReady() const override { return false; }
    void loadInterstitial() override {}
    void showInterstitial(const std::string&) override {}
    void showRewardedVideo(const std::string&) override {}
};

TEST(Ads, TheServiceGetsThePlatformsKeyAndThePauses) {
    // In the editor the service must not be started, but it still hears of the pauses.
    const std::pair<Platform, Lines> cases[] = {
        {Platform::Android,
         {"c7a3e1f9", "rewardedvideo", "interstitial", "banner", "away", "back"}},
        {Platform::IPhone, {"e2f8c05a", "rewardedvideo", "interstitial", "banner", "away", "back"}},
        {Platform::Editor, {"away", "back"}}};
    for (const auto& [platform, calls] : cases) {
        // Declared before the engine, so that it outlives the controller that is given it.
        StartRecorder service;
        playtest::Rig rig;
        engine::Engine run(rig.host(), platform);
        // Added to a bare engine instead of a whole game, so that the recorder hears from this
        // controller alone.
        run.scene.add<AdMediationController>(service, Settings{.platform = platform});
        run.frame();
        run.setPaused(true);
        run.setPaused(false);
        EXPECT_EQ(service.calls, calls);
    }
}

}  // namespace
