/*
 * Checks which events reach the analytics services, with their names, parameters and order. Most
 * tests run a whole game and compare the events as lines of text; reading takes them, so
 * forgetEvents first drops those of the launch where they are not the subject. The channel and
 * dependency tests bring services of their own, to record the calls and to choose the answers.
 */
#include <gtest/gtest.h>

#include "bridge_game.h"
#include "bridges/analytics_controller.h"
#include "bridges/init_check.h"
#include "core/app_config.h"
#include "core/app_enter_scene_controller.h"
#include "core/prefs.h"

namespace {

TEST(Analytics, ALaunchReportsItselfOnEveryPlatformAndLogsNoKey) {
    const std::string attribution = R"(LocalAttribution_2 Init="Success")";
    // The day count is sent as text and the keys as a number, hence quotes around the one and not
    // the other.
    const std::string open = R"(game_open_2 install_days="1" tips_keys=3)";
    const std::pair<Platform, Lines> cases[] = {
        {Platform::Android, {R"(start channel="Google Play")"}},
        {Platform::IPhone, {R"(start channel="App Store")"}},
        {Platform::Other, {}}};
    for (const auto& [platform, channel] : cases) {
        BridgeGame game(platform);
        // Read without forgetEvents, since the launch events are the subject here.
        EXPECT_EQ(game.appEvents(), (Lines{"activate_app", attribution, open}));
        EXPECT_EQ(game.analyticsEvents(), (Lines{"login", attribution, open}));
        EXPECT_EQ(game.channelEvents(), channel);

        const Settings& set = game.settings;
        // Searched as one printed text, so a key is found even inside a longer line.
        const std::string log = testing::PrintToString(game.log.lines);
        // All four keys are looked for on each platform, not just the one it uses.
        for (const std::string& key :
             {set.adKeyAndroid, set.adKeyIPhone, set.channelKeyAndroid, set.channelKeyIPhone}) {
            EXPECT_EQ(log.find(key), std::string::npos);
        }
    }
}

TEST(Analytics, EachEventHasItsParametersInOrderAndOfTheirKind) {
    BridgeGame game;
    game.forgetEvents();
    analyticsController& analytics = *analyticsController::instance;
    AppEnterSceneController& app = *AppEnterSceneController::Instance;
    // These values differ from each other and from the 3 keys, so a parameter filled from the
    // wrong field shows up.
    Prefs::setApkOpenDayCount(6);
    AppConfig::currentSelectedLevel = 12;
    app.TipKeyCount = 2;
    app.RecordSumTime = 45;
    app.WrongSumCount = 7;

    analytics.GamePlayLogEvent("game_play");
    analytics.LogEventSameParam("game_list");
    // Turns if_play from 0 in game_list to 1 in game_store_buyget.
    app.IsOpenGame = 1;
    // The same event again on the same day, so if_daily_first falls from 1 to 0.
    analytics.GamePlayLogEvent("game_play");
    analytics.LogEventMoreSameParam("game_over");
    // This name must go out as it stands, while the lower-case one below gets the _2 ending. The
    // match is therefore on the exact spelling.
    analytics.LogEvent("Achieve Level", "level", "12");
    analytics.LogEvent("achieve level", "level", "12");
    analytics.game_store_buyget_Event("bp_iap_10keys");
    analytics.game_buydialog_show_Event();
    analytics.game_buydialog_close_Event();
    analytics.game_buydialog_more_Event();
    analytics.ChannelEvent("request_intel");

    // In game_over, level_tips joins the level and the tips used: 12 and 2 give "12-2".
    const Lines expected = {
        R"(game_play_2 install_days="6" if_daily_first=1 tips_keys=3 game_level="12")",
        R"(game_list_2 if_play=0 tips_keys=3)",
        R"(game_play_2 install_days="6" if_daily_first=0 tips_keys=3 game_level="12")",
        (R"(game_over_2 tips_keys=3 tips_used=2 stay_time=45 game_level="12" )"
         R"(level_tips="12-2" wrong_time=7)"),
        R"(Achieve Level level="12")",
        R"(achieve level_2 level="12")",
        R"(game_store_buyget_2 if_play=1 tips_keys=3 sku_id="bp_iap_10keys")",
        R"(game_buydialog_show_2 install_days="6" tips_keys=3)",
        R"(game_buydialog_close_2 install_days="6" tips_keys=3)",
        R"(game_buydialog_more_2 install_days="6" tips_keys=3)"};
    EXPECT_EQ(game.appEvents(), expected);
    EXPECT_EQ(game.analyticsEvents(), expected);
    // ChannelEvent goes to the channel service alone; the two lists above do not contain it.
    EXPECT_EQ(game.channelEvents(), Lines{"request_intel"});
    EXPECT_TRUE(game.hasLogged("Achieve Level_level_12"));
    // The log line joins name, key and value with underscores, after the ending has been added to
    // the name.
    EXPECT_TRUE(game.hasLogged("achieve level_2_level_12"));
}

TEST(Analytics, ComingBackActivatesTheApp) {
    BridgeGame game;
    game.forgetEvents();
    engine::current().setPaused(true);
    // This read shows that the event below comes from the return and not from the pause.
    EXPECT_EQ(game.appEvents(), Lines{});
    engine::current().setPaused(false);
    EXPECT_EQ(game.appEvents(), Lines{"activate_app"});
}

// Puts the start and the log switch in one list, so the order counts: key, channel, then logging.
struct ChannelRecorder : services::ChannelAnalytics {
    Lines calls;

    void start(const std::string& appKey, const std::string& channel) override {
        calls.insert(calls.end(), {appKey, channel});
    }
    void setLogEnabled(bool enabled) override { calls.push_back(enabled ? "log" : "no log"); }
    void logEvent(const std::string&) override {}
};

TEST(Analytics, TheChannelServiceGetsThePlatformsKeyAndLogsOnlyInDevelopment) {
    // The third case names no platform and is expected to get the Android key and channel. The
    // editor starts nothing, even in a development build.
    const std::pair<Settings, Lines> cases[] = {
        {{.platform = Platform::Android}, {"3c1a0f7b2d9e4a6c8b5f0d21", "Google Play", "no log"}},
        {{.platform = Platform::IPhone}, {"7d2e9b4c1a0f6e3d5c8a2b94", "App Store", "no log"}},
        {{.developmentBuild = true, .channelKeyAndroid = "own"}, {"own", "Google Play", "log"}},
        {{.developmentBuild = true, .platform = Platform::Editor}, {}}};
    // Lends the services that are not under test, and stays alive while the loop uses them.
    const BridgeGame game;
    const services::Services others = game.services();
    for (const auto& [settings, calls] : cases) {
        ChannelRecorder channel;
        // Built by hand with its own settings, so that the recorder hears this start and not the
        // game's.
        analyticsController analytics({others.ads, others.mobileAds, others.appEvents,
                                       others.eventAnalytics, channel, others.attribution},
                                      settings);
        analytics.start();
        EXPECT_EQ(channel.calls, calls);
    }
}

// Plays both of the services that InitCheck is given. It is never initialized, and it answers the
// dependency check at once, with the status that the test has set.
struct TroubledService : services::EventAnalytics, services::Attribution {
    services::DependencyStatus status = services::DependencyStatus::Available;
    Lines events;

    std::string name() const override { return "Troubled"; }
    bool isInitialized() const override { return false; }
    void checkAndFixDependencies(std::function<void(services::DependencyStatus)> done) override {
        done(status);
    }
    void logEvent(const std::string& event, const services::Parameters&) override {
        events.push_back(event);
    }
};

TEST(Analytics, TheDependencyCheckReportsItsFailures) {
    TroubledService service;
    BridgeGame game;
    game.forgetEvents();
    // Adds a new InitCheck each time and runs a frame for it to do its work. The service is
    // shared, so a changed status applies to the next check.
    const auto check = [&] {
        engine::current().scene.add<InitCheck>(service, service);
        game.frame();
    };

    check();
    EXPECT_EQ(game.appEvents(), Lines{R"(Troubled_2 Init="Failed")"});

    service.status = services::DependencyStatus::UnavailableDisabled;
    check();
    EXPECT_EQ(game.log.problems,
              Lines{"Could not resolve all Troubled dependencies: UnavailableDisabled"});
    // The read after the first check took its event, so an empty list means that the second check
    // reported nothing here.
    EXPECT_EQ(game.appEvents(), Lines{});
    // Events pile up over both checks, so a single login means that just one of them got that far.
    EXPECT_EQ(service.events, Lines{"login"});
}

}  // namespace
