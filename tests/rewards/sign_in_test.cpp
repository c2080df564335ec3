/*
 * Checks the thirty-day sign-in page: which day can be claimed, what it pays and how the clock
 * opens the next one. The fixture opens the page before each test, and signInAfter moves the
 * clock, launches again and reopens it, since a new day appears only at a launch. claim presses a
 * day and accepts its video, and days() condenses the list into a string such as "xx!", which most
 * checks compare.
 */
#include <gtest/gtest.h>

#include "core/app_config.h"
#include "core/prefs.h"
#include "rewards/everyday_item.h"
#include "rewards_game.h"

namespace {

class SignIn : public testing::Test, protected RewardsGame {
protected:
    SignIn() { openSignIn(); }

    void signInAfter(int seconds) {
        comeBackAfter(seconds);
        openSignIn();
    }

    UI_everydayItem& dayItem(int number) const {
        // Days count from 1 and the list's children from 0.
        return dynamic_cast<UI_everydayItem&>(list("n126.n124").childAt(number - 1));
    }

    void claim(int number) {
        press(dayItem(number));
        accept();
    }

    // A letter a day, x for claimed and ! for claimable, without the locked days at the end.
    std::string days() const {
        std::string letters;
        for (int number = 1; number <= 30; ++number) {
            // The state's number picks the letter, so the order of ".x!" must follow the enum: 0
            // is locked, 1 claimed, 2 claimable.
            letters += ".x!"[static_cast<int>(dayItem(number).state())];
        }
        // With "x!" and 28 dots the last other letter is at 1, so two letters stay. If all are
        // locked, npos + 1 wraps to 0 and the result is empty.
        return letters.substr(0, letters.find_last_not_of('.') + 1);
    }
};

TEST_F(SignIn, ADayIsGrantedByItsVideoAndOnlyOnce) {
    EXPECT_EQ(days(), "!");
    press(dayItem(1));
    cancel();
    EXPECT_EQ(days(), "!");
    run("expect keys 3");

    press(dayItem(1));
    // accept() would wait 2 seconds at once; the sound and the toast are checked after 0.7.
    run("service accept\n wait 0.7\n expect sound getcoin");
    EXPECT_EQ(toast(), "Sign in to get1 keys");
    run("wait 2\n expect keys 4\n expect text n126.n103.n4 4");
    EXPECT_EQ(days(), "x");

    // Cleared so that a sound found below could only come from pressing the claimed day 1 or the
    // locked day 2.
    speaker.clips.clear();
    press(dayItem(1));
    press(dayItem(2));
    EXPECT_TRUE(speaker.clips.empty());
    EXPECT_FALSE(shows("HouseVideo"));

    signInAfter(hour);
    EXPECT_EQ(days(), "x");
    run("expect keys 4");
    EXPECT_EQ(Prefs::ApkOpenDayCount(), 1);
}

TEST_F(SignIn, TheNextDayOpensAtTheFirstLaunchAfterLocalMidnight) {
    clock.utcOffset = 8 * hour;  // 20:00
    // Leads to 23:58 local time, and the next step to about 23:59. The wait of 70 seconds then
    // passes midnight with the page open, which opens nothing until the launch after it.
    signInAfter(4 * hour - 120);
    claim(1);
    signInAfter(60);
    EXPECT_EQ(days(), "x");

    wait(70);
    EXPECT_EQ(days(), "x");
    signInAfter(0);
    EXPECT_EQ(days(), "x!");
}

TEST_F(SignIn, MissedDaysAreNotSkipped) {
    claim(1);
    signInAfter(10 * day);
    EXPECT_EQ(days(), "x!");
    claim(2);
    signInAfter(0);
    EXPECT_EQ(days(), "xx");
}

TEST_F(SignIn, AClockSetBackOpensNothingUntilItPassesTheLastClaim) {
    claim(1);
    signInAfter(-3 * day);
    EXPECT_EQ(days(), "x");
    // Back on the day of the claim, which is already used up; one more day is needed.
    signInAfter(3 * day);
    EXPECT_EQ(days(), "x");
    EXPECT_EQ(Prefs::ApkOpenDayCount(), 1);
    signInAfter(day);
    EXPECT_EQ(days(), "x!");
}

// No scrolling here: the page has to bring the day into view by itself.
TEST_F(SignIn, ThirtyDaysPayTheirTableRowsAndThenItIsOver) {
    for (int number = 1; number <= 30; ++number) {
        // Stops at the first mismatch, because each later day builds on this one. On day 3 the
        // string is "xx!".
        ASSERT_EQ(days(), std::string(number - 1, 'x') + "!");
        const int before = AppConfig::myPlayer.keys();
        claim(number);
        signInAfter(day);
        // Compared after the relaunch, so the keys must have been saved too.
        EXPECT_EQ(AppConfig::myPlayer.keys() - before,
                  AppConfig::everyDayPropertyList.at(number - 1).daykey);
    }
    EXPECT_EQ(days(), std::string(30, 'x'));
}

TEST_F(SignIn, ScrollingFromTheClaimableDayDoesNotClaimIt) {
    const playtest::Vec2 start = pointOn(dayItem(1));
    drag(start, start - playtest::Vec2{0, 150});
    EXPECT_GT(list("n126.n124").scrollPosition(), 100);
    EXPECT_FALSE(shows("HouseVideo"));
}

TEST_F(SignIn, BackShowsAnInterstitialAndLeavesOnceAfterTheLastTap) {
    run("tap n126.n125");
    EXPECT_TRUE(shows("HouseInterstitial"));
    // Nothing is sent 0.35 seconds after the second tap, and a second later there is one event for
    // both taps.
    run("tap dismiss\n wait 0.2\n tap n126.n125\n wait 0.35");
    EXPECT_EQ(timesSent("game_sign_back_2"), 0);
    wait(1);
    EXPECT_EQ(timesSent("game_sign_back_2"), 1);
    EXPECT_TRUE(shows("StartLayer"));
    EXPECT_FALSE(shows("EverydayRewardLayer"));
}

}  // namespace
