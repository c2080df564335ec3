/*
 * Checks the state that the game's screens share: levels, keys, tasks, the day count, the tables,
 * the play time and the layers for notices and loading. Much of it is static, so most tests start
 * a playtest::Game to set it up, while the first one clears AppConfig by itself. Timed behaviour
 * is checked by waiting on the game's clock.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/app_config.h"
#include "core/app_enter_scene_controller.h"
#include "core/day_helper.h"
#include "core/layer_helper.h"
#include "core/loading_layer.h"
#include "core/notice_pop.h"
#include "core/prefs.h"
#include "core/task_help.h"
#include "playtest/game.h"

namespace {

TEST(AppConfig, TheHighestLevelFollowsThePassedOnesAtTheHead) {
    // The passed levels at the head count, plus the one after them if there is one: three 2s and a
    // 1 give 4, but two 2s alone give 2. The 0 in {2, 0, 2} ends the count, so the last 2 adds
    // nothing.
    const std::vector<std::pair<std::vector<int>, int>> cases = {
        {{2, 2, 2, 1, 0}, 4}, {{1, 0}, 1}, {{2, 0, 2}, 2}, {{2, 3, 2, 1}, 3}, {{2, 2}, 2}, {{}, 0}};
    for (const auto& [states, highest] : cases) {
        for (const int state : states) {
            AppConfig::levelStateList.push_back({.state = state});
        }
        EXPECT_EQ(AppConfig::getLevelMax(), highest) << testing::PrintToString(states);
        // The list is static, so without this the next case would be added to the present one.
        AppConfig::reset();
    }
}

TEST(Player, EveryWriteReachesTheLivingSubscribersInOrder) {
    Player player;
    engine::Signal<>& event = player.playerKeysChangeEventHandler;
    // Owns the second subscriber, which falls silent when this ends, without being removed.
    engine::Lifetime screen;
    std::string heard;
    const auto first = event.add({}, [&] { heard += "a"; });
    event.add(screen.owner(), [&] { heard += "b"; });
    event.add({}, [&] { heard += std::to_string(player.keys()); });

    player.setKeys(4);
    player.setKeys(4);
    player.setTili(1);
    screen.end();
    player.setKeys(5);
    event.remove(first);
    player.setKeys(6);
    // Two equal writes give ab4 twice, and setTili gives nothing. After the screen has ended comes
    // a5, and once the first subscriber is removed just 6.
    EXPECT_EQ(heard, "ab4ab4a56");
}

TEST(AppConfig, KeysMayGoNegativeButNeverWrapRound) {
    playtest::Game game;
    // Taking 4 from the 3 keys of the start gives -1 and not 0.
    AppConfig::addKeys(-4);
    EXPECT_EQ(AppConfig::myPlayer.keys(), -1);
    AppConfig::myPlayer.setKeys(std::numeric_limits<int>::max());
    // A plain addition would overflow here, so the count has to stay where it is.
    AppConfig::addKeys(1);
    EXPECT_EQ(AppConfig::myPlayer.keys(), std::numeric_limits<int>::max());
}

TEST(DayHelper, TheDayCountStopsAtItsLargest) {
    playtest::Game game;
    Prefs::setApkOpenDayCount(std::numeric_limits<int>::max());
    // A last sign-in one day ago makes today a new day, which would normally raise the count.
    DayHelper::storeSignInTime(/*daysAgo=*/1);
    EXPECT_TRUE(DayHelper::aNewDay());
    EXPECT_EQ(Prefs::ApkOpenDayCount(), std::numeric_limits<int>::max());
}

TEST(TaskHelp, FinishesOnlyTheFirstMatch) {
    playtest::Game game;
    const std::string before = Prefs::TaskInfoPrefs();
    // Two tasks share an id, so that finishing both by mistake would show.
    AppConfig::taskStateList = {{"1"}, {"1"}};
    // An unknown id must leave the saved text alone, although the list in memory has just been
    // replaced.
    TaskHelp::FinishTask("2");
    EXPECT_EQ(Prefs::TaskInfoPrefs(), before);
    TaskHelp::FinishTask("1");
    EXPECT_EQ(Prefs::TaskInfoPrefs(),
              R"([{"taskid":"1","isFinished":true},{"taskid":"1","isFinished":false}])");
}

TEST(StartUp, SetsUpTheEngineAndLoadsTheTablesOfItsLanguage) {
    playtest::Game game;
    EXPECT_FALSE(engine::current().input.multiTouchEnabled);
    EXPECT_EQ(engine::current().targetFrameRate, 60);
    EXPECT_EQ(engine::current().screenOrientation, engine::ScreenOrientation::Portrait);
    const std::string english = AppConfig::taskInfoPropertyList.at(0).taskContent;

    // Changed before the relaunch, because the tables are loaded at the start.
    game.settings.english = false;
    game.relaunch();
    EXPECT_NE(AppConfig::taskInfoPropertyList.at(0).taskContent, english);
    // The index counts from 1, so position 99 holds 100.
    EXPECT_EQ(AppConfig::tipsPropertyList.at(99).index, 100);
    EXPECT_GT(AppConfig::everyDayPropertyList.at(29).daykey, 0);
}

TEST(PlayRecord, CountsWholeSecondsAndCarriesTheRemainderIntoTheNext) {
    playtest::Game game;
    AppEnterSceneController& app = *AppEnterSceneController::Instance;
    app.StartRecord();
    game.wait(2.7);
    app.StopRecord();
    // Time that passes while stopped must not count.
    game.wait(3);
    EXPECT_EQ(app.RecordSumTime, 2);

    app.StartRecord();
    EXPECT_EQ(app.RecordSumTime, 0);
    // The first record left 0.7 seconds over. With these 0.5 that makes 1.2, hence one whole
    // second.
    game.wait(0.5);
    EXPECT_EQ(app.RecordSumTime, 1);
}

TEST(Grants, EachHasItsSoundAndItsOwnToast) {
    struct Case {
        bool english;
        std::string keysText, adsText;
    };
    for (const Case& each :
         {Case{true, "Successfully obtained 10 keys", "Successfully Removed ADS"},
          Case{false, "成功获得钥匙10把", "广告已移除"}}) {
        playtest::Game game({.english = each.english});
        LayerHelper::GetKey(10);
        const UI_noticepop& first = *UI_noticepop::Instance;
        // The first toast is gone by the end of the test, so its life is followed through this
        // owner and not through the reference.
        const engine::Owner firstLife = first.owner();
        LayerHelper::GetAdRemoved();

        // The second toast has taken over Instance, but the first must keep its own text and stay
        // on the stage.
        EXPECT_EQ(first.m_n129->text(), each.keysText);
        EXPECT_TRUE(first.isShownOnStage());
        EXPECT_EQ(UI_noticepop::Instance->m_n129->text(), each.adsText);
        EXPECT_EQ(game.speaker.clips, (std::vector<std::string>{"getcoin", "getcoin"}));
        EXPECT_EQ(AppConfig::myPlayer.keys(), 13);
        EXPECT_EQ(Prefs::IsRemovedAds(), "true");

        game.wait(4);
        EXPECT_FALSE(firstLife.isAlive());
        // Instance still points to the second toast after it has been disposed.
        EXPECT_TRUE(UI_noticepop::Instance->isDisposed());
    }
}

TEST(LoadingOverlay, SwallowsTouchesUntilItsTimeIsUp) {
    playtest::Game game;
    game.wait(1);
    UI_LoadingLayer::CreateInstance()->ShowAndRemove(2);
    // The overlay lasts 2 seconds: the tap at 1.5 is swallowed, and the same tap at 2.1 reaches
    // the button.
    game.run("wait 1.5\n tap n131.n113\n expect no-sound clickbtn");
    game.run("wait 0.6\n tap n131.n113\n expect sound clickbtn");
}

}  // namespace
