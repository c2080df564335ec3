/*
 * Delivers rewards and lets timers run out after the player has moved on, and checks that they
 * touch only what they were meant for. A helper starts a video and abandons it, the test goes to
 * another level or back to the list, and then the ad controller's video callback is invoked by
 * hand, either at rest or in the middle of the change of screens. A late skip must pass no other
 * level, a late bonus still grants its key, and a late hint belongs to the level it was asked for.
 */
#include "bridges/ad_controller.h"
#include "core/app_config.h"
#include "core/prefs.h"
#include "core/record_json.h"
#include "design/BtnClose.h"
#include "design/BtnOK.h"
#include "design/ReSetLevelComp.h"
#include "design/skipLevelComp.h"
#include "flow/level_base_layer.h"
#include "flow/reset_level_layer.h"
#include "flow/skip_level_layer.h"
#include "flow_fixture.h"

namespace {

// Rewards and timers that come after the player has gone on.
class LateAnswers : public FlowTest {
protected:
    LateAnswers() {
        Prefs::setIsRemovedAds("true");  // keeps the interstitials out of the way
        // Without keys both the hint and the skip have to go through a video, which is what leaves
        // a reward pending.
        setKeys(0);
        game.openLevel(1);
    }

    void leaveSkipRewardPending() {
        tapSkip();
        tapWatchToSkip();
        abandonVideo();
        // Abandoning the video does not close the skip dialog, and it has to go before the test
        // can play on.
        tap(*UI_SkipLevelLayer::Instance->m_n127->m_n128);
    }

    void leaveBonusRewardPending() {
        win();
        tapBonus();
        abandonVideo();
    }

    void leaveHintRewardPending() {
        tapHint();
        abandonVideo();
    }

    // The hint of level 1 is bought, and no hint is shown over wherever the player is now.
    static void expectFirstHintBoughtUnseen() {
        EXPECT_EQ(shown("TipLevelLayer"), 0);
        // Reads the saved record and not the list in memory, so the purchase must also have been
        // written.
        const auto stored = record_json::read<std::vector<LevelState>>(Prefs::LevelStatePrefs());
        ASSERT_TRUE(stored);
        EXPECT_TRUE(stored->at(0).tipshowed);
        EXPECT_FALSE(stored->at(1).tipshowed);
    }

    void deliverReward() {
        adController::instance->callback_video();
        game.wait(2);
    }

    // The reward lands within the half second that the screen stays after the press.
    void deliverRewardJustAfterPressing(const ui::Object& button) {
        // The reward arrives while the finger is still down, 0.25 s before it lifts. The 2 s at
        // the end let the change of screens finish before anything is checked.
        game.down(0, button.boundsOnRoot().centre());
        adController::instance->callback_video();
        game.wait(0.25);
        game.up(0);
        game.wait(2);
    }

    static void expectPlaying(int playerLevel) {
        EXPECT_EQ(shown("LevelBaseLayer"), 1);
        EXPECT_EQ(level(), playerLevel);
        EXPECT_EQ(UI_LevelBaseLayer::Instance->m_n140->text(), "No." + std::to_string(playerLevel));
        // Had a late reward passed this level, its state would be passed and the screen would show
        // the next number.
        EXPECT_EQ(AppConfig::getLevelState(playerLevel), LevelState::current);
    }
};

TEST_F(LateAnswers, ASkipRewardPassesNoLaterLevel) {
    leaveSkipRewardPending();
    win();
    tapNext();
    deliverReward();
    expectPlaying(2);
}

TEST_F(LateAnswers, ASkipRewardJustAfterNextPassesNoLaterLevel) {
    leaveSkipRewardPending();
    win();
    deliverRewardJustAfterPressing(nextButton());
    expectPlaying(2);
}

TEST_F(LateAnswers, ASkipRewardJustAfterBackStartsNothing) {
    leaveSkipRewardPending();
    tapBack();
    // The press is on OK in the question that Back has opened, so the reward falls into the way
    // back to the list.
    deliverRewardJustAfterPressing(*UI_ReSetLevelLayer::Instance->m_n127->m_n140);
    EXPECT_EQ(shown("LevelBaseLayer"), 0);
    EXPECT_EQ(AppConfig::getLevelState(1), LevelState::current);
}

TEST_F(LateAnswers, ABonusRewardInTheNextLevelOnlyGrantsItsKey) {
    leaveBonusRewardPending();
    tapNext();
    deliverReward();
    expectPlaying(2);
    // The fixture began with 0 keys, so this one can only come from the reward.
    EXPECT_EQ(keys(), 1);
}

TEST_F(LateAnswers, ABonusRewardJustAfterNextOnlyGrantsItsKey) {
    leaveBonusRewardPending();
    deliverRewardJustAfterPressing(nextButton());
    expectPlaying(2);
    EXPECT_EQ(keys(), 1);
}

TEST_F(LateAnswers, AHintRewardInTheNextLevelBuysTheHintItWasFor) {
    leaveHintRewardPending();
    win();
    tapNext();
    deliverReward();
    expectPlaying(2);
    expectFirstHintBoughtUnseen();
}

TEST_F(LateAnswers, AHintRewardJustAfterNextBuysTheHintItWasFor) {
    leaveHintRewardPending();
    win();
    deliverRewardJustAfterPressing(nextButton());
    expectPlaying(2);
    expectFirstHintBoughtUnseen();
}

TEST_F(LateAnswers, AHintRewardOnTheLevelListShowsNoHintThere) {
    leaveHintRewardPending();
    tapBack();
    tapOk();
    deliverReward();
    EXPECT_EQ(shown("LevelBaseLayer"), 0);
    expectFirstHintBoughtUnseen();
}

TEST_F(LateAnswers, TheTimersOfAReplacedScreenLeaveTheNewOneAlone) {
    tapBack();
    // Returns after 0.1 s, while the old screen is still about to leave. The new level then takes
    // its place, and the 1 s wait lets the timers of the old one run out.
    tapOk(0.1);
    game.openLevel(1);
    game.wait(1);
    expectPlaying(1);

    win();
    tapNext(0.1);
    game.openLevel(2);
    // The owner stands for this very level object. A level 2 built a second time would satisfy
    // expectPlaying, but not the check that this one is alive.
    const engine::Owner opened = game.level()->owner();
    game.wait(1);
    EXPECT_TRUE(opened.isAlive());
    expectPlaying(2);
}

TEST_F(LateAnswers, AQuestionOpenedWhileLeavingGoesWithTheScreen) {
    tapBack();
    // With no time to settle, the next two taps land on a screen that is already leaving.
    tapOk(0);
    tap(*UI_ReSetLevelLayer::Instance->m_n127->m_n141, 0);  // no, too late
    tapSkip();
    game.wait(1);
    EXPECT_EQ(shown("LevelBaseLayer"), 0);
    EXPECT_EQ(shown("SkipLevelLayer"), 0);
}

TEST_F(LateAnswers, TwoFingersOnTwoButtonsLeaveNoQuestionBehind) {
    engine::current().input.multiTouchEnabled = true;                    // as some levels leave it
    game.run("down 0 n125 \n down 1 n138 \n up 0 \n up 1 \n wait 0.4");  // Back and Replay
    // Passes only if exactly one question is open, although both buttons were held at once. Level
    // 1 still being played afterwards shows that it was the one about replaying.
    tapOk();
    EXPECT_EQ(shown("ReSetLevelLayer"), 0);
    expectPlaying(1);
}

}  // namespace
