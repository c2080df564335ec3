/*
 * Follows the level screen through a win, a replay, a skip and the way back, and checks how its
 * texts break into lines. The main fixture reaches level 1 by touches, through the title page and
 * the list, and then drops the events of that way, so that the tests see only their own. Results
 * are read from the layers on the root, the level states and the event file. The test of the texts
 * needs no fixture: it creates one game per language and reads the lines that the text objects
 * have laid out.
 */
#include <algorithm>

#include "core/app_config.h"
#include "core/app_enter_scene_controller.h"
#include "design/BtnClose.h"
#include "design/ReSetLevelComp.h"
#include "design/tipLevelComp.h"
#include "design/winLevelComp.h"
#include "flow/level_base_layer.h"
#include "flow/reset_level_layer.h"
#include "flow/tip_level_layer.h"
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
    // The card exists as soon as the level is won, before it can be seen, so one reference serves
    // for both checks: hidden at once, shown a second later.
    const UI_winLevelComp& card = *UI_WinLevelLayer::Instance->m_n127;
    EXPECT_EQ(AppConfig::getLevelState(1), LevelState::passed);
    const Lines events = takeEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_TRUE(events[0].starts_with("game_over_2 tips_keys=3 tips_used=0 ")) << events[0];
    EXPECT_EQ(events[1], "Achieve Level level=1");

    EXPECT_FALSE(card.isShownOnStage());
    // The button is still visible, or tap would fail, but during the pay-off it must not open a
    // question over the coming panel.
    tapSkip();
    EXPECT_EQ(shown("ReSetLevelLayer"), 0);
    game.wait(1);
    EXPECT_TRUE(card.isShownOnStage());
    // The texts of player level 1 are entry 99 of this list, unlike the level states, where level
    // 1 is entry 0.
    EXPECT_EQ(card.m_n133->text(), AppConfig::tipsPropertyList[99].passLevel);
}

TEST_F(LevelScreen, NextStartsTheNextLevelWithAnInterstitialAfterAnEvenOne) {
    win();
    takeEvents();
    tapNext(0.1);
    // A second press 0.1 s after the first, while the panel is still there. The two events
    // expected below show that both presses together start one level.
    tapNext();
    const Lines events = takeEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_TRUE(events[0].starts_with("game_over_next_2 ")) << events[0];
    EXPECT_NE(events[0].find(" game_level=2 "), std::string::npos) << events[0];
    // Only the end is compared, because the event begins with the number of install days. The flag
    // is 0 as the fixture has already started a level today.
    EXPECT_TRUE(events[1].ends_with(" if_daily_first=0 tips_keys=3 game_level=2")) << events[1];
    EXPECT_EQ(AppConfig::getLevelState(2), LevelState::current);

    // The win above was on level 1 and brought no ad event. This one is on level 2, an even
    // number, and does.
    win();
    takeEvents();
    tapNext();
    game.run("service cancel");
    EXPECT_EQ(takeEventNames(), (Lines{"game_over_next_2", "ad_ins_show_2", "game_play_2"}));
    EXPECT_EQ(UI_LevelBaseLayer::Instance->m_n140->text(), "No.3");
}

TEST_F(LevelScreen, ReplayAsksAndThenBuildsTheLevelAfresh) {
    // Tells the first level object from a rebuilt one, which would look the same: it has to
    // survive the answer no and be gone after OK.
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
    // Passes level 1 after the list was already built, so the list has to take in the change: tile
    // 2 must open a level at the end.
    tapSkip();
    tapOk();
    takeEvents();
    tapBack();
    tapOk();
    // Dismisses the interstitial that the way back brings up. The expected events have it ahead of
    // the one for going back.
    game.run("service cancel");
    EXPECT_EQ(shown("LevelBaseLayer"), 0);
    EXPECT_EQ(shown("ReSetLevelLayer"), 0);
    EXPECT_FALSE(AppEnterSceneController::Instance->IsStart);
    EXPECT_EQ(takeEventNames(), (Lines{"ad_ins_show_2", "game_play_back_2"}));

    // Gives the list time to settle, so that the tap meets a tile at rest.
    game.wait(0.4);
    tap(tile(2));
    EXPECT_EQ(shown("LevelBaseLayer"), 1);
}

TEST_F(LevelScreen, ThePanelComesToRest) {
    win();
    game.wait(3);
    // Taking the picture draws the panel after 3 s of settling. The question is then whether the
    // second that follows calls for yet another frame.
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

// Selects which of a level's three texts is examined: the question on the level screen, the hint,
// or the words on the win panel.
enum class Panel { Question, Hint, Win };

// The words are on one line of the level's text, as its panel lays it out.
testing::AssertionResult keepsTogether(int level, Panel panel, const std::string& words) {
    ui::Text* text = UI_LevelBaseLayer::Instance->m_n141;
    if (panel == Panel::Hint) {
        // The hint panel has to be opened before its text can be reached, while the text for a win
        // can be read without winning the level.
        UI_LevelBaseLayer::ShowThisLevelTip();
        text = UI_TipLevelLayer::Instance->m_n127->m_n133;
    } else if (panel == Panel::Win) {
        text = UI_WinLevelLayer::Instance->m_n127->m_n133;
    }
    const auto& lines = text->layout().lines;
    // Words broken across two lines are found in neither: if one line ended with 修 and the next
    // began with 改, the search for 修改 would fail.
    const bool together = std::ranges::any_of(
        lines, [&](const auto& line) { return line.text.find(words) != std::string::npos; });
    if (panel == Panel::Hint) {
        UI_TipLevelLayer::Instance->RemoveUI();
    }
    testing::AssertionResult result =
        together ? testing::AssertionSuccess() : testing::AssertionFailure();
    // Lists each line in brackets, so that a failure shows where the text was broken.
    result << "No." << level << ':';
    for (const auto& line : lines) {
        result << " [" << line.text << ']';
    }
    return result;
}

TEST(LevelTexts, BreakNeitherAWordNorAnIdiomNorANumberFromItsUnit) {
    struct Case {
        int level;
        Panel panel;
        std::string words;
    };
    // The first five were found split by players; the rest by reading every text as it is shown.
    const std::vector<Case> chinese{
        {39, Panel::Win, "修改"},
        {65, Panel::Hint, "向外张开"},
        {75, Panel::Win, "不空啦"},
        {86, Panel::Win, "白纸黑字"},
        {98, Panel::Win, "一亿五千万公里"},
        {3, Panel::Hint, "8、6、9"},
        {5, Panel::Hint, "翘起来"},
        {6, Panel::Hint, "正好"},
        {8, Panel::Hint, "下方"},
        {10, Panel::Hint, "9头上"},
        {11, Panel::Hint, "不停"},
        {12, Panel::Hint, "线头"},
        {13, Panel::Hint, "歪着"},
        {13, Panel::Hint, "拖成"},
        {14, Panel::Hint, "“下一关”上"},
        {15, Panel::Hint, "堵住"},
        {22, Panel::Hint, "往右"},
        {27, Panel::Hint, "正过来"},
        {28, Panel::Hint, "当桥"},
        {29, Panel::Hint, "在转盘上"},
        {29, Panel::Hint, "一下一下"},
        {30, Panel::Hint, "脚印"},
        {31, Panel::Hint, "竖着"},
        {31, Panel::Hint, "横着"},
        {32, Panel::Hint, "摇一摇"},
        {37, Panel::Hint, "冰箱贴"},
        {40, Panel::Hint, "该是"},
        {41, Panel::Hint, "用不着"},
        {42, Panel::Hint, "足足 8 秒"},
        {43, Panel::Hint, "红包"},
        {54, Panel::Hint, "3 片"},
        {62, Panel::Hint, "没卡住"},
        {65, Panel::Hint, "把两根手指"},
        {69, Panel::Hint, "右上角"},
        {87, Panel::Hint, "多拖几下"},
        {95, Panel::Hint, "大正方形"},
        {98, Panel::Hint, "家伙"},
        {98, Panel::Hint, "一亿五千万公里"},
        {99, Panel::Hint, "被你超过的那个人"},
        {99, Panel::Win, "还没发现"},
    };
    const std::vector<Case> english{{74, Panel::Win, "rock climbing"}};
    for (const bool isEnglish : {false, true}) {
        // The language is fixed when a game is created, so each language gets its own game, which
        // then opens the levels of its cases one after another.
        playtest::Game game{{.english = isEnglish}};
        for (const auto& [level, panel, words] : isEnglish ? english : chinese) {
            game.openLevel(level);
            EXPECT_TRUE(keepsTogether(level, panel, words));
        }
    }
}

}  // namespace
