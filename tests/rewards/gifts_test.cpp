/*
 * Claims the rewards of the sign-in page by taps and checks the keys, the rows left and the events
 * sent. A test starts with the page open and three keys; a gift or task is paid for with a video,
 * which cancel or accept settles, and a relaunch shows whether the claim has lasted.
 */
#include <gtest/gtest.h>

#include "core/app_config.h"
#include "core/prefs.h"
#include "engine/preferences.h"
#include "rewards/everyday_reward_layer.h"
#include "rewards/task_gift_row.h"
#include "rewards_game.h"

namespace {

// A row by its kind, and a task by its words.
Lines rowsOf(const ui::List& list) {
    Lines rows;
    for (int i = 0; i < list.childCount(); ++i) {
        const auto& row = dynamic_cast<const ui::Component&>(list.childAt(i));
        // The cast gives null for a row of another kind, which then goes by its item name.
        const auto* task = dynamic_cast<const UI_jianglilibaoComp*>(&row);
        rows.push_back(task ? task->m_n150->text() : row.itemName());
    }
    return rows;
}

class Gifts : public testing::Test, protected RewardsGame {
protected:
    Gifts() { openSignIn(); }

    Lines rows() const { return rowsOf(list("n157")); }
};

TEST_F(Gifts, TheNewUserGiftGivesTwoKeysOnce) {
    Lines expected = rows();
    // Two gifts and ten tasks, the tasks running from level 10 at index 2 to level 100 at index
    // 11.
    ASSERT_EQ(expected.size(), 12U);
    run("tap n157.0.n146");
    cancel();
    // The cancelled video has paid nothing and left the row in place: still 3 keys, and 5 once the
    // next one is accepted.
    run("expect keys 3\n tap n157.0.n146");
    accept();

    expected.erase(expected.begin());
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(timesSent("ad_rev_show_2", "dp_new_rev"), 1);
    EXPECT_EQ(timesSent("game_sign_new_2", "tips_keys=5"), 1);
    relaunch();
    EXPECT_EQ(rows(), expected);
    run("expect keys 5");
}

TEST_F(Gifts, TheKeyGiftGivesAKeyForEveryVideo) {
    run("expect text n157.1.n147.n1 Claim\n tap n157.1.n147");
    cancel();
    for (int video = 0; video < 3; ++video) {
        run("tap n157.1.n147");
        accept();
    }
    // The 3 keys at the start and one for each accepted video make 6; the cancelled one adds none,
    // and the row stays to be claimed again.
    run("expect keys 6\n expect text n157.1.n147.n1 Again");
    EXPECT_EQ(timesSent("ad_rev_show_2", "dp_signkey_rev"), 3);
    EXPECT_EQ(timesSent("game_sign_getkey_2"), 3);
}

TEST_F(Gifts, ATaskWaitsForItsLevelAndIsThenClaimedOnce) {
    // The task for level 100 is the last row, so the list is scrolled to bring it within reach.
    run("repeat 4 drag 300,1180 300,830\n wait 2");
    AppConfig::setLevelState(99, LevelState::passed);
    AppConfig::setLevelState(100, LevelState::current);
    run("tap n157.11.n148");
    EXPECT_EQ(toast(), "  Incomplete Stage 100");
    EXPECT_FALSE(shows("HouseVideo"));

    AppConfig::setLevelState(100, LevelState::passed);
    Lines expected = rows();
    run("tap n157.11.n148");
    cancel();
    run("expect keys 3\n tap n157.11.n148");
    accept();

    expected.pop_back();
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(timesSent("ad_rev_show_2", "dp_signjob_rev"), 1);
    EXPECT_EQ(timesSent("game_sign_reward_2"), 1);
    relaunch();
    EXPECT_EQ(rows(), expected);
    // The 3 keys from the start and 10 for this task.
    run("expect keys 13");
}

TEST_F(Gifts, ATaskWithoutATableRowOrALevelGetsNoRow) {
    AppConfig::taskStateList = {{"2"}, {"7"}};
    // Task 2 has two table rows, of which the later wins; task 7 has none and so gets no row on
    // the page.
    AppConfig::taskInfoPropertyList = {{"2", "replaced", 1}, {"2", "kept", 1}};
    // These ids go into both lists, so that only the id itself can keep them out. Ten times
    // 429496730 is 4294967300, which in 32 bits would wrap round to 4 and pass for a real level.
    for (const char* id : {"", "one", "1x", "0", "-1", "11", "429496730", "99999999999"}) {
        AppConfig::taskStateList.push_back({id});
        AppConfig::taskInfoPropertyList.push_back({id, id, 1});
    }

    UI_EverydayRewardLayer& page = *UI_EverydayRewardLayer::CreateInstance();
    page.Init();
    EXPECT_EQ(rowsOf(*page.m_n157), (Lines{"xinshoulibaoComp", "yaoshilibaoComp", "kept"}));
}

TEST_F(Gifts, KeysAndTheirClaimedMarkReachTheDiskInTheSameFrame) {
    const auto stored = [this](const char* key) {
        // A new Preferences over the same storage reads what has been written there, not what the
        // running game holds in memory.
        return engine::Preferences(*storage, log).getString(key);
    };
    AppConfig::setLevelState(10, LevelState::passed);
    const std::pair<const char*, const char*> claims[] = {
        {"n126.n124.0", Prefs::Key::QianDaoInfo}, {"n157.2.n148", Prefs::Key::TaskInfoPrefs}};
    for (const auto& [button, mark] : claims) {
        const std::string oldWallet = stored(Prefs::Key::PlayerData);
        const std::string oldMark = stored(mark);
        press(find(button));
        run("service accept");
        for (int i = 0; i < 2 * framesPerSecond; ++i) {
            // Looked at before each frame for two seconds: either both have changed or neither
            // has, so a game stopped between frames cannot have paid the keys without marking the
            // claim.
            ASSERT_EQ(stored(mark) == oldMark, stored(Prefs::Key::PlayerData) == oldWallet);
            frame();
        }
        // Without this, a claim that wrote nothing would pass the loop, as both values would stay
        // the same.
        EXPECT_NE(stored(mark), oldMark);
    }
}

TEST_F(Gifts, SpeakChinese) {
    settings.english = false;
    // The constructor opened the page before the language changed, so the game is started and the
    // page opened anew.
    relaunch();
    openSignIn();
    run("expect text n157.0.n137 新手礼包\n expect text n157.2.n149 奖励钥匙 +2\n"
        "expect text n157.2.n150 通过第10关\n expect text n157.2.n148.n1 领取\n tap n157.2.n148");
    EXPECT_EQ(toast(), "未完成第10关");
    run("tap n157.1.n147");
    accept();
    run("expect text n157.1.n147.n1 再领");
}

}  // namespace
