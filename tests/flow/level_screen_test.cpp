#include "core/app_config.h"
#include "core/app_enter_scene_controller.h"
#include "design/BtnClose.h"
#include "design/ReSetLevelComp.h"
#include "design/winLevelComp.h"
#include "flow/level_base_layer.h"
#include "flow/reset_level_layer.h"
#include "flow/win_level_layer.h"
#include "flow_fixture.h"

namespace {

class LevelScreen : public FlowTest {
protected:
    LevelScreen() {
        tapPlay();
        tap(tile(1));
        takeEvents();
    }
};

TEST_F(LevelScreen, AWinIsStoredAtOnceAndThePanelFollowsThePayOff) {
    game.run("turn upside-down\nexpect won");
    const UI_winLevelComp& card = *UI_WinLevelLayer::Instance->m_n127;
    EXPECT_EQ(AppConfig::getLevelState(1), LevelState::passed);
    const Lines events = takeEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_TRUE(events[0].starts_with("game_over_2 tips_keys=3 tips_used=0 ")) << events[0];
    EXPECT_EQ(events[1], "Achieve Level level=1");

    EXPECT_FALSE(card.isShownOnStage());
    tapSkip();
    EXPECT_EQ(shown("ReSetLevelLayer"), 0);
    game.wait(1);
    EXPECT_TRUE(card.isShownOnStage());
    EXPECT_EQ(card.m_n133->text(), AppConfig::tipsPropertyList[99].passLevel);
}

TEST_F(LevelScreen, NextStartsTheNextLevelWithAnInterstitialAfterAnEvenOne) {
    win();
    takeEvents();
    tapNext(0.1);
    tapNext();
    const Lines events = takeEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_TRUE(events[0].starts_with("game_over_next_2 ")) << events[0];
    EXPECT_NE(events[0].find(" game_level=2 "), std::string::npos) << events[0];
    EXPECT_TRUE(events[1].ends_with(" if_daily_first=0 tips_keys=3 game_level=2")) << events[1];
    EXPECT_EQ(AppConfig::getLevelState(2), LevelState::current);

    win();
    takeEvents();
    tapNext();
    game.run("service cancel");
    EXPECT_EQ(takeEventNames(), (Lines{"game_over_next_2", "ad_ins_show_2", "game_play_2"}));
    EXPECT_EQ(UI_LevelBaseLayer::Instance->m_n140->text(), "No.3");
}

TEST_F(LevelScreen, ReplayAsksAndThenBuildsTheLevelAfresh) {
    const engine::Owner firstTry = game.level()->owner();
    tapReplay();
    tap(*UI_ReSetLevelLayer::Instance->m_n127->m_n141);  // no
    EXPECT_EQ(shown("ReSetLevelLayer"), 0);
    EXPECT_TRUE(firstTry.isAlive());

    tapReplay();
    tapOk();
    EXPECT_FALSE(firstTry.isAlive());
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(shown("LevelBaseLayer"), 1);
    EXPECT_EQ(shown("ReSetLevelLayer"), 0);
    EXPECT_EQ(takeEventNames(), (Lines{"game_play_refr_2", "game_play_2"}));
}

TEST_F(LevelScreen, BackLeadsToAnUpToDateList) {
    tapSkip();
    tapOk();
    takeEvents();
    tapBack();
    tapOk();
    game.run("service cancel");
    EXPECT_EQ(shown("LevelBaseLayer"), 0);
    EXPECT_EQ(shown("ReSetLevelLayer"), 0);
    EXPECT_FALSE(AppEnterSceneController::Instance->IsStart);
    EXPECT_EQ(takeEventNames(), (Lines{"ad_ins_show_2", "game_play_back_2"}));

    game.wait(0.4);
    tap(tile(2));
    EXPECT_EQ(shown("LevelBaseLayer"), 1);
}

TEST_F(LevelScreen, ThePanelComesToRest) {
    win();
    game.wait(3);
    game.screenshot(testing::TempDir() + "win_panel.png", 0.1F);
    game.wait(1);
    EXPECT_FALSE(engine::current().needsRedraw());
}

class ChineseLevelScreen : public FlowTest {
protected:
    ChineseLevelScreen() : FlowTest({.english = false}) {}
};

TEST_F(ChineseLevelScreen, DialogsAndPanelSpeakChinese) {
    game.openLevel(1);
    tapReplay();
    game.run(R"(
        expect text n127.n133 要重来吗?
        expect shown n138.n122
        expect hidden n138.n123
        expect shown n140.n11)");
    tapOk();
    win();
    game.run(R"(
        expect text n134.n15 下一关
        expect text n132.n10 再得一把钥匙)");
}

}  // namespace
