#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/app_config.h"
#include "core/day_helper.h"
#include "core/prefs.h"
#include "core/task_help.h"
#include "engine/memory_storage.h"
#include "playtest/game.h"

namespace {

using Key = Prefs::Key;
using Texts = std::map<std::string, std::string>;

engine::Preferences& store() {
    return engine::current().preferences;
}

std::string listOf(int first, int last, const std::function<std::string(std::string)>& element) {
    std::string text = "[";
    for (int i = first; i <= last; ++i) {
        text += element(std::to_string(i)) + (i == last ? "]" : ",");
    }
    return text;
}

std::string freshLevels(int count = 100) {
    return listOf(1, count, [](const std::string& i) {
        return R"({"index":)" + i + R"(,"state":)" + (i == "1" ? "1" : "0") +
               R"(,"tipshowed":false})";
    });
}

std::string freshDays(int first = 0, int last = 29) {
    return listOf(first, last, [](const std::string& i) {
        return R"({"dayindex":)" + i + R"(,"ischecked":false})";
    });
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

Texts freshTexts(std::int64_t now) {
    const auto task = [](const std::string& i) {
        return R"({"taskid":")" + i + R"(","isFinished":false})";
    };
    return {{Key::Inited, "Inited"},
            {Key::IsRemovedAds, "false"},
            {Key::IsFirstOpenGame, "true"},
            {Key::PlayerData, R"({"keys":3,"tili":100})"},
            {Key::LevelStatePrefs, freshLevels()},
            {Key::TaskInfoPrefs, listOf(1, 10, task)},
            {Key::QianDaoInfo, freshDays()},
            {Key::QianDaoLastTime, std::to_string(now - 86400)}};
}

Texts storedTexts() {
    Texts texts = freshTexts(0);
    for (auto& [key, text] : texts) {
        text = store().getString(key);
    }
    return texts;
}

class SavedGame : public testing::Test {
protected:
    // Leaves no value at its first-run default.
    void makeProgress() {
        AppConfig::addKeys(2);
        AppConfig::levelStateList[1].tipshowed = true;
        AppConfig::setLevelState(1, LevelState::passed);
        TaskHelp::FinishTask("2");
        DayHelper::daylabellist[0].ischecked = true;
        DayHelper::storeDays();
        DayHelper::storeSignInTime();
    }

    // Returns the moment of the new start.
    std::int64_t restart() {
        game.frame();
        game.log.problems.clear();
        const std::int64_t now = game.clock.unixSeconds();
        game.relaunch();
        return now;
    }

    bool isKeptAside(const std::string& text) const {
        return std::any_of(disk->texts.begin(), disk->texts.end(),
                           [&](const auto& file) { return file.second == text; });
    }

    std::shared_ptr<engine::MemoryStorage> disk = std::make_shared<engine::MemoryStorage>();
    playtest::Game game{{}, {.storage = disk}};
};

TEST_F(SavedGame, TheFirstRunStoresTheDefaults) {
    EXPECT_EQ(storedTexts(), freshTexts(game.clock.unixAtStart));
    EXPECT_TRUE(store().hasKey("isNewUserGiftGet"));
    EXPECT_EQ(Prefs::isNewUserGiftGet(), 0);
    EXPECT_EQ(game.log.problems, std::vector<std::string>{});
}

TEST_F(SavedGame, ProgressIsStoredAtOnceAndOutlivesTheRun) {
    makeProgress();
    EXPECT_EQ(Prefs::PlayerData(), R"({"keys":5,"tili":100})");
    EXPECT_TRUE(Prefs::LevelStatePrefs().starts_with(
        R"([{"index":1,"state":2,"tipshowed":false},{"index":2,"state":0,"tipshowed":true},)"));
    EXPECT_TRUE(Prefs::TaskInfoPrefs().starts_with(
        R"([{"taskid":"1","isFinished":false},{"taskid":"2","isFinished":true},)"));
    AppConfig::currentSelectedLevel = 7;

    restart();
    EXPECT_EQ(AppConfig::myPlayer.keys(), 5);
    EXPECT_EQ(AppConfig::myPlayer.tili(), 100);
    EXPECT_EQ(AppConfig::getLevelMax(), 2);
    EXPECT_TRUE(AppConfig::levelStateList[1].tipshowed);
    EXPECT_TRUE(AppConfig::taskStateList[1].isFinished);
    EXPECT_TRUE(DayHelper::daylabellist[0].ischecked);
    EXPECT_EQ(AppConfig::currentSelectedLevel, 0);
    EXPECT_EQ(game.log.problems, std::vector<std::string>{});
}

TEST_F(SavedGame, ADamagedValueAloneStartsAfreshAndIsKeptAside) {
    const std::vector<std::pair<std::string, std::string>> damages = {
        {Key::PlayerData, ""},
        {Key::PlayerData, R"({"keys":5,"ti)"},
        {Key::PlayerData, R"({"keys":"many"})"},
        {Key::PlayerData, R"({"keys":4294967301})"},
        {Key::PlayerData, "null"},
        {Key::LevelStatePrefs, freshLevels().substr(0, 2000)},
        {Key::LevelStatePrefs, freshLevels(99)},
        {Key::LevelStatePrefs, freshLevels(101)},
        {Key::LevelStatePrefs, replaced(freshLevels(), ":50,", ":500,")},
        {Key::LevelStatePrefs, replaced(freshLevels(), "false", "0")},
        {Key::LevelStatePrefs, replaced(freshLevels(), ":0,", ":7,")},
        {Key::LevelStatePrefs, std::string(20000, '[')},
        {Key::TaskInfoPrefs, "\x01#garbled"},
        {Key::TaskInfoPrefs, "[null]"},
        {Key::QianDaoInfo, "{}"},
        {Key::QianDaoInfo, freshDays(0, 28)},
        {Key::QianDaoInfo, freshDays(1, 30)},
        {Key::QianDaoLastTime, ""},
        {Key::QianDaoLastTime, "-5"},
        {Key::QianDaoLastTime, "17684x"},
        {Key::QianDaoLastTime, "9223372036854775807"},
        {Key::QianDaoLastTime, "99999999999999999999"},
    };
    makeProgress();
    const Texts good = storedTexts();

    for (const auto& [key, damaged] : damages) {
        SCOPED_TRACE(key + " = " + damaged.substr(0, 60));
        store().setString(key, damaged);
        Texts expected = good;
        expected[key] = freshTexts(restart())[key];

        EXPECT_EQ(storedTexts(), expected);
        EXPECT_EQ(AppConfig::myPlayer.keys(), key == Key::PlayerData ? 3 : 5);
        EXPECT_EQ(AppConfig::getLevelMax(), key == Key::LevelStatePrefs ? 1 : 2);
        EXPECT_TRUE(damaged.empty() || isKeptAside(damaged));
        ASSERT_EQ(game.log.problems.size(), 1U);
        EXPECT_NE(game.log.problems[0].find(key), std::string::npos);
        store().setString(key, good.at(key));
    }
}

TEST_F(SavedGame, StrangeAndMissingMembersAreNoDamage) {
    Prefs::setPlayerData(R"({"hat":[1], "keys":8})");
    restart();
    EXPECT_EQ(AppConfig::myPlayer.keys(), 8);
    EXPECT_EQ(AppConfig::myPlayer.tili(), 0);
    EXPECT_EQ(game.log.problems, std::vector<std::string>{});
}

TEST_F(SavedGame, AnotherMarkMeansAFirstRunButTheProgressIsKeptAside) {
    makeProgress();
    const std::string levels = Prefs::LevelStatePrefs();
    Prefs::setInited("inited");
    const std::int64_t now = restart();
    EXPECT_EQ(storedTexts(), freshTexts(now));
    EXPECT_TRUE(isKeptAside(levels));
}

TEST_F(SavedGame, ClearingTheCacheMakesAFirstRunWithDebugLines) {
    makeProgress();
    AppConfig::Log("unseen");
    EXPECT_EQ(std::count(game.log.lines.begin(), game.log.lines.end(), "unseen"), 0);

    game.settings.needClearCache = true;
    const std::int64_t now = restart();
    EXPECT_EQ(storedTexts(), freshTexts(now));
    AppConfig::Log("seen");
    EXPECT_EQ(game.log.lines.back(), "seen");
}

TEST(FirstRun, OpenAllLevelPassesAllButTheFirstAndStoresItsKeysLate) {
    playtest::Game game({.openAllLevel = true});
    EXPECT_EQ(AppConfig::getLevelState(1), LevelState::current);
    EXPECT_EQ(AppConfig::getLevelState(2), LevelState::passed);
    EXPECT_EQ(AppConfig::getLevelState(100), LevelState::passed);
    EXPECT_EQ(Prefs::PlayerData(), R"({"keys":3,"tili":100})");
    AppConfig::addKeys(1);
    EXPECT_EQ(Prefs::PlayerData(), R"({"keys":1000,"tili":100})");
}

TEST(FirstRun, TheMarkNeverReachesTheDiskWithoutTheRest) {
    struct WatchedStorage : engine::MemoryStorage {
        std::vector<std::string> marked;
        void write(const std::string& name, const std::string& text) override {
            if (text.find("Inited") != std::string::npos) {
                marked.push_back(text);
            }
            MemoryStorage::write(name, text);
        }
    };
    const auto disk = std::make_shared<WatchedStorage>();
    playtest::Game game({}, {.storage = disk});

    ASSERT_FALSE(disk->marked.empty());
    for (const auto& entry : freshTexts(0)) {
        EXPECT_NE(disk->marked.front().find(entry.first), std::string::npos) << entry.first;
    }
}

}  // namespace
