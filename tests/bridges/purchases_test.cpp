/*
 * Plays purchases in whole simulated games, together with the messages exchanged with the host. A
 * request goes out as a method name; the answer comes through hostSends where the test listens as
 * host, and otherwise from accepting or cancelling the payment. Answers take effect after a delay,
 * so tests wait before they count the keys, of which a new player has 3. The HostMessages tests
 * check which incoming messages get through.
 */
#include <gtest/gtest.h>

#include <utility>

#include "bridge_game.h"
#include "bridges/iap_controller.h"
#include "core/app_config.h"
#include "core/prefs.h"

namespace {

iapController& shop() {
    return *iapController::instance;
}

int keys() {
    return AppConfig::myPlayer.keys();
}

TEST(Purchases, EachItemAsksTheHostByNameAndGrantsItsKeysOnce) {
    struct Item {
        engine::Action request;
        std::string method;
        int keys;
    };
    // The last three items all give 40 keys, so the method name is what tells them apart.
    const Item items[] = {{[] { shop().request_iapItem02(); }, "request_android_iapItem02", 10},
                          {[] { shop().request_iapItem03(); }, "request_android_iapItem03", 20},
                          {[] { shop().request_iapItem04(); }, "request_android_iapItem04", 40},
                          {[] { shop().request_iapItem05({}); }, "request_android_iapItem05", 40},
                          {[] { shop().request_iapItem06({}); }, "request_android_iapItem06", 40}};
    for (const Platform platform : {Platform::Android, Platform::IPhone}) {
        BridgeGame game(platform);
        game.listenAsHost();
        for (const Item& item : items) {
            // One game serves all the items and the keys add up, so each grant is measured from
            // here.
            const int before = keys();
            item.request();
            // Emptied as it is read, so that each item is compared with its own call alone.
            EXPECT_EQ(std::exchange(game.hostCalls, {}), Lines{item.method});
            game.hostSends("iapController", "callback_itembuy");
            // A repeated answer finds nothing left to pay and must not add the keys again.
            game.hostSends("iapController", "callback_itembuy");
            game.wait(2);
            EXPECT_EQ(keys(), before + item.keys) << item.method;
        }
    }
}

TEST(Purchases, RemovingAdsGivesTheKeysFirstAndTellsTheCallerLast) {
    BridgeGame game;
    std::string flagSeenByCaller;
    // Reads the flag inside the callback, which shows both that the caller was told and that the
    // flag was set by then.
    shop().request_iapItem05([&] { flagSeenByCaller = Prefs::IsRemovedAds(); });
    game.wait(1);
    EXPECT_FALSE(game.speaker.musicPlaying);
    EXPECT_TRUE(game.shows("HouseBanner"));

    game.forgetSounds();
    game.tap(game.pointOn(game.find("accept")));
    game.wait(0.7);
    // The 3 keys of the start and 40 for the item. The banner goes at this point too, although the
    // caller has not been told yet.
    EXPECT_EQ(keys(), 43);
    EXPECT_TRUE(game.speaker.musicPlaying);
    EXPECT_FALSE(game.shows("HouseBanner"));
    EXPECT_EQ(game.newPlaysOf("getcoin"), 1);
    EXPECT_EQ(flagSeenByCaller, "");

    game.wait(1);
    EXPECT_EQ(game.newPlaysOf("getcoin"), 1);  // the second toast
    EXPECT_EQ(flagSeenByCaller, "true");
    EXPECT_FALSE(game.shows("LoadingLayer"));
}

TEST(Purchases, APlayerWhoQuitsJustAfterPayingToRemoveAdsKeepsBoth) {
    BridgeGame game;
    shop().request_iapItem05({});
    game.wait(1);
    game.tap(game.pointOn(game.find("accept")));
    game.wait(0.7);  // the keys are granted; the toast about the ads is still to come

    // Cuts off the second toast, so the flag must have been saved by now and not when that toast
    // appears.
    game.relaunch();
    EXPECT_EQ(keys(), 43);
    EXPECT_EQ(Prefs::IsRemovedAds(), "true");
    EXPECT_FALSE(game.shows("HouseBanner"));
}

TEST(Purchases, ACancelledOneGrantsNothingAndIsReplacedByTheNext) {
    BridgeGame game;
    shop().request_iapItem04();
    // The overlay goes away after the cancelled payment, but the music stays off.
    game.run("wait 1\n service cancel\n wait 5\n expect keys 3");
    EXPECT_FALSE(game.shows("LoadingLayer"));
    EXPECT_FALSE(game.speaker.musicPlaying);

    // Answered after the overlay has gone by itself.
    shop().request_iapItem02();
    // Item 02 pays 10 keys, so 3 become 13. If the cancelled item were paid as well, there would
    // be 53.
    game.run("wait 6\n service accept\n wait 2\n expect keys 13");
}

TEST(Purchases, TheEditorPretendsAndOtherPlatformsDoNothing) {
    for (const Platform platform : {Platform::Editor, Platform::Other}) {
        BridgeGame game(platform);
        game.listenAsHost();
        shop().request_iapItem03();
        // The editor pays by itself between 1.4 and 1.6 seconds after the request, and 20 keys
        // make 23. The other platform stays at 3.
        game.wait(1.4);
        EXPECT_EQ(keys(), 3);
        game.wait(0.2);
        EXPECT_EQ(keys(), platform == Platform::Editor ? 23 : 3);
        EXPECT_EQ(game.hostCalls, Lines{});
    }
}

TEST(Purchases, TheFirstItemIsAVideo) {
    BridgeGame game;
    game.forgetEvents();
    shop().request_iapItem01();
    // The video pays one key, so 3 become 4.
    game.run("wait 12\n expect keys 4");
    EXPECT_EQ(game.appEvents(), Lines{R"(ad_rev_show_2 placement_name="")"});
}

TEST(HostMessages, AnswersToNothingGrantNothing) {
    BridgeGame game;
    // Nothing has been requested, so none of these three messages may add a key.
    game.hostSends("iapController", "callback_itembuy");
    game.hostSends("iapController", "ProvideContent", "keys");
    game.hostSends("iapController", "provideContentFailed", "no luck");
    game.run("wait 2\n expect keys 3");
    EXPECT_TRUE(game.hasLogged("[MsgFrom ios] provideContentFailed : no luck"));
    // An answer that nobody waits for is not reported as a problem either.
    EXPECT_EQ(game.log.problems, Lines{});
}

TEST(HostMessages, OnlyTheListedMethodsCanBeReached) {
    BridgeGame game;
    game.listenAsHost();
    // This method and callback_video can be called from code, but the host must not reach them by
    // name. reqExit is accepted for exitController, as the next test shows, and not for
    // rateController.
    game.hostSends("iapController", "request_iapItem02");
    game.hostSends("adController", "callback_video");
    game.hostSends("rateController", "reqExit");
    // A request let through would show up here, and a video callback would have raised the
    // overlay.
    EXPECT_EQ(game.hostCalls, Lines{});
    EXPECT_FALSE(game.shows("LoadingLayer"));
}

TEST(HostMessages, RequestsGoBackToAnAndroidHostOnly) {
    for (const Platform platform : {Platform::Android, Platform::IPhone, Platform::Editor}) {
        BridgeGame game(platform);
        game.listenAsHost();
        game.hostSends("exitController", "reqExit");
        game.hostSends("exitController", "noInternet");
        game.hostSends("rateController", "rateInGame");
        game.hostSends("moregameController", "moregameInGame");
        game.hostSends("moregameController", "reqIsShowMoreGame");
        // Five messages give three calls, because the two to moregameController are taken without
        // a reply. reqExit goes back under another name.
        const Lines onAndroid = {"exitVel3Rusk", "noInternet", "rateme"};
        EXPECT_EQ(game.hostCalls, platform == Platform::Android ? onAndroid : Lines{});
        EXPECT_EQ(game.log.problems, Lines{});
    }
}

}  // namespace
