/*
 * Checks the main layer, where the title, level list, shop and sign-in pages slide in and out, and
 * the ways from there into a level. Navigation is judged by the pages that can be seen and by
 * whether they sit at the origin, so a slide that stops halfway is noticed. Level states are set
 * directly and not by playing, which brings a test quickly to level 70 or to the last one. Opening
 * a level, in turn, updates those states, and the tests check that too.
 */
#include "core/app_config.h"
#include "core/notice_pop.h"
#include "core/prefs.h"
#include "design/BtnBack.h"
#include "design/BtnEveryDay.h"
#include "design/BtnKeyNum.h"
#include "design/BtnShop.h"
#include "design/LevelSelectItem.h"
#include "flow/level_base_layer.h"
#include "flow/main_layer.h"
#include "flow/select_level_layer.h"
#include "flow/start_layer.h"
#include "flow_fixture.h"
#include "rewards/everyday_reward_layer.h"
#include "rewards/shop_keys_layer.h"

namespace {

class MainScreen : public FlowTest {
protected:
    // The names of the pages that can be seen, marked when they are not squarely on the stage.
    static std::string pagesInView() {
        // The names are joined, so comparing the result with a single name also proves that the
        // other pages are hidden. The cast throws if a child of the main layer is not a component.
        std::string pages;
        for (int index = 0; index < UI_MainLayer::Instance->childCount(); ++index) {
            const auto& page = dynamic_cast<ui::Component&>(UI_MainLayer::Instance->childAt(index));
            if (page.isShown()) {
                pages += page.itemName() + (page.position() == ui::Vec2{} ? "" : " (askew)");
            }
        }
        return pages;
    }

    static int lookOf(int playerLevel) {
        // The page numbers agree with the LevelState values, so the tests compare the two
        // directly.
        return dynamic_cast<UI_LevelSelectItem&>(tile(playerLevel)).m_c1->page();
    }

    static void passUpTo(int last) {
        // Includes the last level itself. Later levels keep their state, and none is made current.
        for (int passed = 1; passed <= last; ++passed) {
            AppConfig::setLevelState(passed, LevelState::passed);
        }
    }
};

TEST_F(MainScreen, TitleButtonsLeadToTheirPagesAndBack) {
    takeEvents();
    EXPECT_EQ(pagesInView(), "StartLayer");
    tapPlay();
    EXPECT_EQ(pagesInView(), "SelectLevelLayer");
    AppConfig::addKeys(4);
    // A new game has 3 keys, as the first event below reports, so 3 + 4 = 7. The counters on both
    // pages must follow, also the one on the hidden page.
    EXPECT_EQ(UI_SelectLevelLayer::Instance->m_n103->m_n4->text(), "7");
    EXPECT_EQ(UI_StartLayer::Instance->m_n103->m_n4->text(), "7");

    // Keeps interstitials, and their events, out of the exact list compared below.
    Prefs::setIsRemovedAds("true");
    tap(*UI_SelectLevelLayer::Instance->m_n125, 1);
    EXPECT_EQ(pagesInView(), "StartLayer");
    tap(*UI_StartLayer::Instance->m_n123);
    EXPECT_EQ(pagesInView(), "ShopKeysLayer");
    tap(game.find("n132.n129"));
    tap(*UI_StartLayer::Instance->m_n124);
    EXPECT_EQ(pagesInView(), "EverydayRewardLayer");

    EXPECT_EQ(
        takeEvents(),
        (Lines{"game_list_2 if_play=0 tips_keys=3", "game_list_back_2 if_play=0 tips_keys=7",
               "game_store_2 if_play=0 tips_keys=7", "game_store_back_2 if_play=0 tips_keys=7",
               "game_sign_2 if_play=0 tips_keys=7"}));
}

TEST_F(MainScreen, TheLastOfTwoOverlappingSlidesDecides) {
    struct Slide {
        ui::Action play;
        std::string page;
    };
    UI_MainLayer& main = *UI_MainLayer::Instance;
    const std::vector<Slide> slides{
        {[&] { main.m_t0->play(); }, "StartLayer"},
        {[&] { main.m_t1->play(); }, "EverydayRewardLayer"},
        {[&] { main.m_selectLevel->play(); }, "SelectLevelLayer"},
        {[&] { main.m_selectLevel->playReverse(); }, "StartLayer"},
        {[&] { main.m_t4->play(); }, "SelectLevelLayer"},
        {[&] { main.m_t5->play(); }, "ShopKeysLayer"},
    };
    for (const double gap : {0.0, 0.1, 0.28}) {
        // Each of the six slides is followed by each of the six, itself included: 36 pairs for
        // every gap. They run in one game, so a pair starts on the page where the last one ended,
        // and a slide gone wrong may also upset later pairs.
        for (const Slide& first : slides) {
            for (const Slide& second : slides) {
                first.play();
                game.wait(gap);
                second.play();
                game.wait(0.4);
                EXPECT_EQ(pagesInView(), second.page) << gap << " s after " << first.page;
            }
        }
    }
}

TEST_F(MainScreen, TheOfferWaitsForALaunchAfterPlayAndEndsWithTheAds) {
    // Nobody has pressed Play yet, so this launch must not bring the offer. The one after tapPlay
    // must.
    game.relaunch();
    EXPECT_EQ(shown("ShopKeys2Layer"), 0);
    tapPlay();
    takeEvents();

    game.relaunch();
    EXPECT_EQ(shown("ShopKeys2Layer"), 1);
    const Lines events = takeEventNames();
    // Ends the test before end() - 2 could reach outside a shorter list. Only the last two events
    // matter, whatever the launch reports ahead of them.
    ASSERT_GE(events.size(), 2U);
    EXPECT_EQ(Lines(events.end() - 2, events.end()),
              (Lines{"game_buydialog_show_2", "game_open_2"}));

    Prefs::setIsRemovedAds("true");
    game.frame();
    game.relaunch();
    EXPECT_EQ(shown("ShopKeys2Layer"), 0);
}

TEST_F(MainScreen, ALockedLevelIsRefusedAndTheCurrentOneStarts) {
    tapPlay();
    takeEvents();
    tap(tile(6));
    EXPECT_EQ(game.speaker.clips.back(), "wrong");
    EXPECT_EQ(UI_noticepop::Instance->m_n129->text(), "Please complete level 1 first");
    EXPECT_EQ(shown("LevelBaseLayer"), 0);

    tap(tile(1));  // the toast is still up, and must let it through
    ASSERT_EQ(shown("LevelBaseLayer"), 1);
    EXPECT_EQ(game.level()->itemName(), "Level100");
    EXPECT_EQ(UI_LevelBaseLayer::Instance->childIndex(*game.level()), 1);
    EXPECT_EQ(UI_LevelBaseLayer::Instance->m_n140->text(), "No.1");
    EXPECT_EQ(UI_LevelBaseLayer::Instance->m_n141->text(),
              AppConfig::tipsPropertyList[99].question);
    // The day count is read from the preferences, while the other values are those of a new player
    // on the first level of the day.
    EXPECT_EQ(takeEvents(),
              Lines{"game_play_2 install_days=" + std::to_string(Prefs::ApkOpenDayCount()) +
                    " if_daily_first=1 tips_keys=3 game_level=1"});
}

TEST_F(MainScreen, TheListShowsTheStatesAndScrollsToTheCurrentLevel) {
    passUpTo(69);
    AppConfig::setLevelState(70, LevelState::current);
    tapPlay();
    EXPECT_EQ(lookOf(69), LevelState::passed);
    EXPECT_EQ(lookOf(70), LevelState::current);
    EXPECT_EQ(lookOf(71), LevelState::locked);
    // tap fails for a tile that is not on the stage. Nothing here scrolls by hand, so the list
    // must have brought level 70 into view itself.
    tap(tile(70));
    EXPECT_EQ(level(), 70);
}

TEST_F(MainScreen, ReplayingAPassedLevelUnlocksTheFirstUnpassedOne) {
    passUpTo(2);
    tapPlay();
    // Levels 1 and 2 are passed and none has been made current. Starting level 1 must leave it
    // passed and make level 3, the first unpassed one, current.
    tap(tile(1));
    EXPECT_EQ(AppConfig::getLevelState(1), LevelState::passed);
    EXPECT_EQ(AppConfig::getLevelState(3), LevelState::current);
}

TEST_F(MainScreen, TheLastLevelRepeatsAndStaysPassed) {
    passUpTo(99);
    game.openLevel(100);
    win();
    tapNext();
    // No level 101 exists, so Next starts level 100 again. It is a new try, not yet won, but its
    // state must not fall back from passed to current.
    EXPECT_EQ(level(), 100);
    EXPECT_FALSE(game.isWon());
    EXPECT_EQ(AppConfig::getLevelState(100), LevelState::passed);
}

TEST_F(MainScreen, TwoFingersOnTheListOpenOneLevelScreen) {
    passUpTo(2);
    tapPlay();
    engine::current().input.multiTouchEnabled = true;
    game.down(0, tile(1).boundsOnRoot().centre());
    game.down(1, tile(2).boundsOnRoot().centre());
    // Both tiles are held when the first finger lifts, so the second release comes after a level
    // may already have opened.
    game.up(0);
    game.up(1);
    EXPECT_EQ(shown("LevelBaseLayer"), 1);
}

}  // namespace
