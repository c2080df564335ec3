/*
 * Checks what hints, skips and bonus videos take from or add to the player's keys, and which
 * analytics events they leave. Tests set a key count, press the real buttons and, where a video is
 * involved, try both abandoning and watching it. An abandoned video must change nothing, so the
 * second try starts from the same state as the first. What was bought is read from the level
 * states and from the layers on the screen.
 */
#include "core/app_config.h"
#include "design/BtnKeyNum.h"
#include "design/tipLevelComp.h"
#include "flow/level_base_layer.h"
#include "flow/tip_level_layer.h"
#include "flow_fixture.h"

namespace {

class KeyEconomy : public FlowTest {
protected:
    void startWith(int keyCount) {
        setKeys(keyCount);
        game.openLevel(1);
        // Drops the events of opening the level, so that a test compares only those it causes
        // itself.
        takeEvents();
    }
};

TEST_F(KeyEconomy, AHintCostsOneKeyOnceEvenAcrossLaunches) {
    startWith(1);
    tapHint();
    EXPECT_EQ(UI_TipLevelLayer::Instance->m_n127->m_n133->text(),
              AppConfig::tipsPropertyList[99].content);
    EXPECT_EQ(UI_LevelBaseLayer::Instance->m_n103->m_n4->text(), "0");
    closeHint();
    EXPECT_EQ(shown("TipLevelLayer"), 0);
    // Puts the second press about 0.4 + 0.4 + 0.4 = 1.2 s after the first and the third about 2 s
    // after it, which gives the stay_time values 0, 1 and 2 below.
    game.wait(0.4);
    tapHint();
    closeHint();
    tapHint();
    // Each press is reported before it counts, and a free one does not count.
    EXPECT_EQ(takeEvents(), (Lines{"game_play_tips_2 tips_keys=1 tips_used=0 stay_time=0 "
                                   "game_level=1 level_tips=1-0 wrong_time=1",
                                   "game_play_tips_2 tips_keys=0 tips_used=1 stay_time=1 "
                                   "game_level=1 level_tips=1-1 wrong_time=3",
                                   "game_play_tips_2 tips_keys=0 tips_used=1 stay_time=2 "
                                   "game_level=1 level_tips=1-1 wrong_time=5"}));

    // No key is left, so after a new launch the hint can open without a video only if the earlier
    // payment was stored.
    game.relaunch();
    game.openLevel(1);
    tapHint();
    EXPECT_EQ(shown("TipLevelLayer"), 1);
    EXPECT_EQ(keys(), 0);
}

TEST_F(KeyEconomy, WithoutAKeyOnlyAWholeVideoBuysTheHint) {
    startWith(0);
    tapHint();
    abandonVideo();
    EXPECT_EQ(shown("TipLevelLayer"), 0);
    // The state list counts from 0, so this is player level 1.
    EXPECT_FALSE(AppConfig::levelStateList[0].tipshowed);
    takeEvents();

    tapHint();
    watchVideo();
    EXPECT_EQ(shown("TipLevelLayer"), 1);
    EXPECT_TRUE(AppConfig::levelStateList[0].tipshowed);
    EXPECT_EQ(keys(), 0);
    EXPECT_EQ(takeEventNames(), (Lines{"game_play_tips_2", "game_play_kshow_2",
                                       "game_play_kshow_c_2", "ad_rev_show_2"}));
}

TEST_F(KeyEconomy, OnlyTheFlowerLevelHasAHintPicture) {
    // The neighbours check that the picture is absent both before level 42 has shown it and
    // afterwards.
    for (const int playerLevel : {41, 42, 43}) {
        game.openLevel(playerLevel);
        tapHint();
        EXPECT_EQ(UI_TipLevelLayer::Instance->m_n127->m_n134->alpha(), playerLevel == 42 ? 1 : 0);
        closeHint();
    }
}

TEST_F(KeyEconomy, ASkipCostsTwoKeysUnlessTheLevelWasPassed) {
    struct Case {
        int keysBefore;
        int state;
        int keysAfter;
        Lines events;
    };
    // An unpassed level takes both keys, 2 - 2 = 0, while a passed one leaves them. The last case
    // has fewer keys than the price and still gets through, but without the game_play_next_2
    // event.
    for (const Case& skip : std::vector<Case>{
             {2, LevelState::current, 0, {"game_play_next_2", "game_play_2"}},
             {2, LevelState::passed, 2, {"game_play_next_2", "game_play_2"}},
             {1, LevelState::passed, 1, {"game_play_2"}},
         }) {
        // The cases share one game, and each ends with level 1 passed, so its state has to be set
        // again before the level opens.
        AppConfig::setLevelState(1, skip.state);
        startWith(skip.keysBefore);
        tapSkip();
        tapOk();
        EXPECT_EQ(keys(), skip.keysAfter);
        EXPECT_EQ(takeEventNames(), skip.events);
        EXPECT_EQ(level(), 2);
        EXPECT_EQ(AppConfig::getLevelState(1), LevelState::passed);
        EXPECT_EQ(AppConfig::getLevelState(2), LevelState::current);
        EXPECT_EQ(shown("ReSetLevelLayer"), 0);
        EXPECT_EQ(shown("LevelBaseLayer"), 1);
    }
}

TEST_F(KeyEconomy, WithTooFewKeysOnlyAWholeVideoPaysForTheSkip) {
    startWith(1);
    tapSkip();
    tapWatchToSkip();
    abandonVideo();
    EXPECT_EQ(level(), 1);

    // The abandoned video has left the skip dialog open, so its button can be pressed again
    // without another tapSkip.
    tapWatchToSkip();
    watchVideo();
    EXPECT_EQ(level(), 2);
    // The video replaces the price and does not top it up: the one key the player had is still
    // there.
    EXPECT_EQ(keys(), 1);
    EXPECT_EQ(AppConfig::getLevelState(1), LevelState::passed);
    EXPECT_EQ(shown("SkipLevelLayer"), 0);
    EXPECT_EQ(takeEventNames(), (Lines{"ad_rev_show_2", "game_play_2"}));
}

TEST_F(KeyEconomy, TheBonusVideoGrantsAKeyAndGoesOn) {
    startWith(3);
    win();
    takeEvents();
    tapBonus();
    abandonVideo();
    EXPECT_EQ(keys(), 3);

    // The win panel is still up after the abandoned video. Both presses are reported, but the key
    // and the move to level 2 come once, so 3 keys become 4.
    tapBonus();
    watchVideo();
    EXPECT_EQ(keys(), 4);
    EXPECT_EQ(UI_LevelBaseLayer::Instance->m_n140->text(), "No.2");
    EXPECT_EQ(takeEventNames(), (Lines{"game_over_reward_2", "game_over_reward_2", "ad_rev_show_2",
                                       "game_over_next_2", "game_play_2"}));
}

}  // namespace
