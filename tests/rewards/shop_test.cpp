/*
 * Plays the key shop, the offer shown at launch and the video dialog through scripted taps, then
 * checks keys, screens and event counts. KeyShop opens the shop before each test body, while the
 * Offer tests call bringUp when they need the offer on screen. Purchases and videos are answered
 * with accept or cancel, which also wait for the screen to become usable. Event counts run over a
 * whole test, so an expected number includes earlier presses.
 */
#include <gtest/gtest.h>

#include "core/app_config.h"
#include "core/prefs.h"
#include "rewards_game.h"

namespace {

class KeyShop : public testing::Test, protected RewardsGame {
protected:
    KeyShop() { openShop(); }
};

TEST_F(KeyShop, EachItemGrantsItsKeysWhenBoughtAndNothingWhenCancelled) {
    // The quotes around a product pin its whole name, so bp_iap_40keys cannot match
    // bp_iap_40keys_removeads. The n140 row has to stay last, because buying it closes the shop
    // and a later row would have no button to press.
    const struct {
        std::string name;
        int keys;
        std::string event;
        std::string sku;
    } items[] = {{"n131", 1, "game_store_adget_2", ""},
                 {"n137", 10, "game_store_buyget_2", "\"bp_iap_10keys\""},
                 {"n138", 20, "game_store_buyget_2", "\"bp_iap_20keys\""},
                 {"n139", 40, "game_store_buyget_2", "\"bp_iap_40keys\""},
                 {"n140", 40, "game_store_buyget_2", "\"bp_iap_40keys_removeads\""}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        const int before = AppConfig::myPlayer.keys();
        ui::Object& buy = find("n132." + item.name + ".n139");
        press(buy);
        cancel();
        EXPECT_EQ(AppConfig::myPlayer.keys(), before);
        EXPECT_EQ(Prefs::IsRemovedAds(), "false");
        // Counted between the two presses, so the one event belongs to the cancelled attempt: it
        // is sent for the request, whether or not a purchase follows.
        EXPECT_EQ(timesSent(item.event, item.sku), 1);

        press(buy);
        accept();
        EXPECT_EQ(AppConfig::myPlayer.keys(), before + item.keys);
    }
}

TEST_F(KeyShop, RemovingAdsReturnsToTheTitleAndCannotBeBoughtAgain) {
    EXPECT_FALSE(find("n132.n140.n139").greyed());
    run("tap n132.n140.n139");
    accept();
    EXPECT_FALSE(shows("ShopKeysLayer"));

    // The first pass checks the session of the purchase, the second a fresh launch, so the greyed
    // button must also survive a restart.
    for (int launch = 0; launch < 2; ++launch) {
        openShop();
        EXPECT_TRUE(shows("ShopKeysLayer"));
        EXPECT_TRUE(find("n132.n140.n139").greyed());
        run("tap n132.n140.n139\n wait 1");
        EXPECT_FALSE(shows("StoreSheet"));
        EXPECT_FALSE(shows("HouseBanner"));
        relaunch();
    }
}

TEST_F(KeyShop, ClosesToTheTitlePage) {
    run("tap n132.n129\n wait 0.4");
    EXPECT_TRUE(shows("StartLayer"));
    EXPECT_FALSE(shows("ShopKeysLayer"));
    EXPECT_EQ(timesSent("game_store_back_2"), 1);
}

class Offer : public testing::Test, protected RewardsGame {
protected:
    void bringUp() {
        run("tap n131.n113\n relaunch\n wait 0.5");
        // A failed ASSERT leaves just this helper. The calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(isUp());
    }

    static bool isUp() { return shows("ShopKeys2Layer"); }
};

TEST_F(Offer, ComesAtEveryLaunchAfterTheFirstStart) {
    EXPECT_FALSE(isUp());
    relaunch();
    EXPECT_FALSE(isUp());
    bringUp();
    relaunch();
    EXPECT_TRUE(isUp());
    // One showing comes from the launch inside bringUp and one from the relaunch after it; the two
    // earlier launches add none.
    EXPECT_EQ(timesSent("game_buydialog_show_2"), 2);
}

TEST_F(Offer, ClosesOntoTheTitlePageWhichItShieldedUntilThen) {
    bringUp();
    run("tap n131.n103\n wait 0.5");
    EXPECT_FALSE(shows("ShopLayer"));
    run("tap n129\n wait 0.5");
    EXPECT_FALSE(isUp());
    EXPECT_TRUE(shows("StartLayer"));
    EXPECT_EQ(timesSent("game_buydialog_close_2"), 1);
}

TEST_F(Offer, LearnMoreLeadsToTheShop) {
    bringUp();
    run("tap nLearnMore\n wait 0.5");
    EXPECT_FALSE(isUp());
    EXPECT_TRUE(shows("ShopKeysLayer"));
    EXPECT_EQ(timesSent("game_buydialog_more_2"), 1);
}

TEST_F(Offer, StaysUntilItIsBoughtAndThenNeverReturns) {
    bringUp();
    run("tap n145");
    cancel();
    EXPECT_TRUE(isUp());
    EXPECT_EQ(timesSent("game_store_buyget_2", "bp_iap_open_dialog"), 1);

    run("expect keys 3\n tap n145");
    accept();
    EXPECT_FALSE(isUp());
    EXPECT_FALSE(find("n132.n140.n139").greyed());  // the shop learns of it at the next launch
    // The 3 keys from before the purchase and the 40 it grants make 43.
    run("relaunch\n expect keys 43");
    EXPECT_FALSE(isUp());
    EXPECT_TRUE(find("n132.n140.n139").greyed());
}

TEST_F(Offer, APurchaseThatSucceedsAfterItWasClosedIsStillGranted) {
    bringUp();
    listenAsHost();
    // Waits as long as cancel() does before closing the offer, with the purchase still unanswered.
    // The success is then sent by the test itself.
    run("tap n145\n wait 5.1\n tap n129\n wait 1");
    ASSERT_FALSE(isUp());
    hostSends("iapController", "callback_itembuy");
    run("wait 2\n expect keys 43");
    EXPECT_EQ(Prefs::IsRemovedAds(), "true");
}

TEST(VideoKeyDialog, GivesAKeyForEachVideoAndStaysUntilClosed) {
    RewardsGame game;
    game.openSignIn();
    game.run("tap n126.n103\n wait 0.5\n tap n127.n132");
    game.cancel();
    for (int video = 0; video < 2; ++video) {
        game.run("tap n127.n132");
        game.accept();
    }
    game.run("expect keys 5");
    // The cancelled video counts as well, so there are three events but only two keys, which raise
    // 3 to 5.
    EXPECT_EQ(game.timesSent("game_store_adget_2"), 3);
    EXPECT_TRUE(game.shows("ShopLayer"));

    game.run("tap n127.n128");
    EXPECT_FALSE(game.shows("ShopLayer"));
}

}  // namespace
