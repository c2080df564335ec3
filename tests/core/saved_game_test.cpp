/*
 * Checks that progress survives a restart and that damage to one stored value costs as little as
 * possible. Tests change state through AppConfig, TaskHelp and DayHelper or write a bad value
 * straight into the preferences, relaunch the game on the same in-memory disk, and compare what is
 * stored then with texts built here. The fixture's game has already made its first run when a test
 * body begins. Stored values are read and mended at the start, so damage must be written before
 * the relaunch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <variant>

#include "core/app_config.h"
#include "core/day_helper.h"
#include "core/prefs.h"
#include "core/record_json.h"
#include "core/task_help.h"
#include "engine/memory_storage.h"
#include "playtest/game.h"

namespace {

using Key = Prefs::Key;
using Texts = std::map<std::string, std::string>;

engine::Preferences& store() {
    return engine::current().preferences;
}

// A stored value, of either kind.
using Value = std::variant<std::string, int>;

// The kind held by the value decides the kind stored, so a number can be put under a key that
// should hold text, and the reverse.
void put(const std::string& key, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        store().setInt(key, *number);
    } else {
        store().setString(key, std::get<std::string>(value));
    }
}

// The closing bracket comes with the last element, so first must not be greater than last.
std::string listOf(int first, int last, const std::function<std::string(std::string)>& element) {
    std::string text = "[";
    for (int i = first; i <= last; ++i) {
        text += element(std::to_string(i)) + (i == last ? "]" : ",");
    }
    return text;
}

// Level 1 starts open with state 1, the others locked with state 0. A count other than 100 builds
// a list that the game must reject.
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

// Changes the first match only. The text must contain it: with no match, find gives npos and
// replace throws.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// Only values stored as text are here; the gift flag and the day count are numbers. The first run
// sets the last sign-in to 86400 seconds, one day, before its start.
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

// The fresh texts only supply the keys. Each value is overwritten, so the time passed as 0 does
// not matter.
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
        // Index 1 is level 2. The flag is set first so that setLevelState, which stores the list,
        // takes it along.
        AppConfig::levelStateList[1].tipshowed = true;
        AppConfig::setLevelState(1, LevelState::passed);
        TaskHelp::FinishTask("2");
        DayHelper::daylabellist[0].ischecked = true;
        DayHelper::storeDays();
        DayHelper::storeSignInTime();
    }

    // Returns the moment of the new start.
    std::int64_t restart() {
        // This frame lets the changes reach the disk before the relaunch reads it. Old problems
        // are dropped so that a test sees only those of the new start.
        game.frame();
        game.log.problems.clear();
        const std::int64_t now = game.clock.unixSeconds();
        game.relaunch();
        return now;
    }

    // A damaged value is saved whole as a file of its own, so the text must match exactly,
    // whatever the file's name.
    bool isKeptAside(const std::string& text) const {
        return std::any_of(disk->texts.begin(), disk->texts.end(),
                           [&](const auto& file) { return file.second == text; });
    }

    // Declared before game, which takes it during construction.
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
    // Level 1 is passed, so level 2 is the furthest, though its stored state is still 0.
    EXPECT_EQ(AppConfig::getLevelMax(), 2);
    EXPECT_TRUE(AppConfig::levelStateList[1].tipshowed);
    EXPECT_TRUE(AppConfig::taskStateList[1].isFinished);
    EXPECT_TRUE(DayHelper::daylabellist[0].ischecked);
    EXPECT_EQ(AppConfig::currentSelectedLevel, 0);
    EXPECT_EQ(game.log.problems, std::vector<std::string>{});
}

TEST_F(SavedGame, ADamagedValueAloneStartsAfreshAndIsKeptAside) {
    // 4294967301 is 2^32 + 5 and would pass for 5 if cut to 32 bits. The edits of freshLevels hit
    // the first match: level 50's index, level 1's hint flag and level 2's state. freshDays(1, 30)
    // has the right count of 30 but the wrong numbers. The 20000 brackets test that deep nesting
    // cannot bring down the reader. The last two times are the largest signed 64-bit number and
    // one beyond that range.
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
        // The restart happens inside this line. Its moment is needed because the default of the
        // sign-in time depends on the start.
        expected[key] = freshTexts(restart())[key];

        EXPECT_EQ(storedTexts(), expected);
        EXPECT_EQ(AppConfig::myPlayer.keys(), key == Key::PlayerData ? 3 : 5);
        EXPECT_EQ(AppConfig::getLevelMax(), key == Key::LevelStatePrefs ? 1 : 2);
        // An empty text leaves nothing to keep, yet it still counts as one problem.
        EXPECT_TRUE(damaged.empty() || isKeptAside(damaged));
        ASSERT_EQ(game.log.problems.size(), 1U);
        EXPECT_NE(game.log.problems[0].find(key), std::string::npos);
        // Puts the good value back, so that the next round meets only its own damage.
        store().setString(key, good.at(key));
    }
}

TEST_F(SavedGame, ADamagedRecordFlagOrKindIsMendedAloneLoggedAndKeptAside) {
    const char* const allKeys[] = {
        Key::Inited,          Key::LevelStatePrefs,  Key::QianDaoInfo, Key::QianDaoLastTime,
        Key::ApkOpenDayCount, Key::isNewUserGiftGet, Key::PlayerData,  Key::TaskInfoPrefs,
        Key::IsRemovedAds,    Key::IsFirstOpenGame};
    const auto stored = [&] {
        std::map<std::string, Value> values;
        for (const char* key : allKeys) {
            values[key] = store().hasInt(key) ? Value(store().getInt(key)) : store().getString(key);
        }
        return values;
    };
    // Level 13 is open after twelve passed ones, and the hint of level 2 was bought.
    makeProgress();
    for (int level = 2; level <= 12; ++level) {
        AppConfig::setLevelState(level, LevelState::passed);
    }
    AppConfig::setLevelState(13, LevelState::current);
    // These four leave their first-run values too, so a default turning up in an undamaged key is
    // noticed.
    Prefs::setIsRemovedAds("true");
    Prefs::setIsFirstOpenGame("false");
    Prefs::setIsNewUserGiftGet(1);
    Prefs::setApkOpenDayCount(4);
    const std::map<std::string, Value> good = stored();
    const std::string levels = Prefs::LevelStatePrefs();
    // Finds the record by counting opening braces and ends it at the next closing one, as the
    // records hold no inner braces. The search starts after the list's bracket, so level 1 takes
    // one step, to position 1.
    const auto withRecord = [](const std::string& list, int level, const std::string& record) {
        std::size_t start = 0;
        for (int i = 0; i < level; ++i) {
            start = list.find('{', start + 1);
        }
        return list.substr(0, start) + record + list.substr(list.find('}', start) + 1);
    };

    struct Damage {
        std::string kind;
        std::string key;
        Value damaged;
        Value mended;  // what the key holds after the start; everything else is kept
    };
    // A mended record is expected to get the state its place implies: level 5 lies among the
    // passed ones, level 13 comes right after them and is open, level 40 is locked. A readable
    // hint outlives a bad state, as for level 2. For the two bad records, level 7 is replaced
    // first; with level 6 already turned into 0, a brace would be missing and the count would end
    // at level 8. Bad flags and values of the wrong kind go back to their first-run defaults.
    const Damage damages[] = {
        {"a passed level's state out of range", Key::LevelStatePrefs,
         withRecord(levels, 5, R"({"index":5,"state":7,"tipshowed":false})"), levels},
        {"the open level's state of the wrong kind", Key::LevelStatePrefs,
         withRecord(levels, 13, R"({"index":13,"state":"1","tipshowed":false})"), levels},
        {"a locked level's state negative", Key::LevelStatePrefs,
         withRecord(levels, 40, R"({"index":40,"state":-1,"tipshowed":false})"), levels},
        {"a bought hint beside a bad state", Key::LevelStatePrefs,
         withRecord(levels, 2, R"({"index":2,"state":9,"tipshowed":true})"), levels},
        {"a hint of the wrong kind", Key::LevelStatePrefs,
         withRecord(levels, 3, R"({"index":3,"state":2,"tipshowed":"yes"})"), levels},
        {"a level numbered wrongly", Key::LevelStatePrefs,
         withRecord(levels, 9, R"({"index":900,"state":2,"tipshowed":false})"), levels},
        {"two levels in a row no records", Key::LevelStatePrefs,
         withRecord(withRecord(levels, 7, "{}"), 6, "0"), levels},
        {"the first level no record", Key::LevelStatePrefs, withRecord(levels, 1, "[]"), levels},
        {"the last level no record", Key::LevelStatePrefs, withRecord(levels, 100, "null"), levels},
        {"the ads flag garbled", Key::IsRemovedAds, "tru", "false"},
        {"the ads flag of the wrong kind", Key::IsRemovedAds, 1, "false"},
        {"the title page flag garbled", Key::IsFirstOpenGame, "False", "true"},
        {"the title page flag of the wrong kind", Key::IsFirstOpenGame, 0, "true"},
        {"the gift flag out of range", Key::isNewUserGiftGet, 2, 0},
        {"the gift flag of the wrong kind", Key::isNewUserGiftGet, "1", 0},
        {"the day count negative", Key::ApkOpenDayCount, -3, 0},
        {"the day count of the wrong kind", Key::ApkOpenDayCount, "4", 0},
        {"the wallet of the wrong kind", Key::PlayerData, 5, R"({"keys":3,"tili":100})"},
        {"the levels of the wrong kind", Key::LevelStatePrefs, 2, freshLevels()},
        {"the mark of the wrong kind", Key::Inited, 1, "Inited"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.kind);
        put(damage.key, damage.damaged);
        // Taken before the restart, which replaces the value. textOf gives numbers as text too,
        // such as -3, to compare with the kept file.
        const std::string damagedText = store().textOf(damage.key);
        restart();

        std::map<std::string, Value> expected = good;
        expected[damage.key] = damage.mended;
        EXPECT_EQ(stored(), expected);
        // The game goes on with what it stored.
        EXPECT_EQ(record_json::write(AppConfig::levelStateList), Prefs::LevelStatePrefs());
        EXPECT_EQ(record_json::write(AppConfig::myPlayer), Prefs::PlayerData());
        EXPECT_TRUE(isKeptAside(damagedText));
        ASSERT_EQ(game.log.problems.size(), 1U);
        EXPECT_NE(game.log.problems[0].find(damage.key), std::string::npos);
        put(damage.key, good.at(damage.key));
    }
}

TEST_F(SavedGame, StrangeAndMissingMembersAreNoDamage) {
    // An unknown member is skipped and a missing one reads as 0, not as the first-run 100 of tili.
    Prefs::setPlayerData(R"({"hat":[1], "keys":8})");
    restart();
    EXPECT_EQ(AppConfig::myPlayer.keys(), 8);
    EXPECT_EQ(AppConfig::myPlayer.tili(), 0);
    EXPECT_EQ(game.log.problems, std::vector<std::string>{});
}

TEST_F(SavedGame, AnotherMarkMeansAFirstRunButTheProgressIsKeptAside) {
    makeProgress();
    const std::string levels = Prefs::LevelStatePrefs();
    // The case of one letter makes this another mark, and all progress starts anew. A mark stored
    // as a number is mended instead, as the damage list above expects.
    Prefs::setInited("inited");
    const std::int64_t now = restart();
    EXPECT_EQ(storedTexts(), freshTexts(now));
    EXPECT_TRUE(isKeptAside(levels));
    EXPECT_TRUE(isKeptAside("inited"));
    ASSERT_EQ(game.log.problems.size(), 1U);
    EXPECT_NE(game.log.problems[0].find(Key::Inited), std::string::npos);
}

TEST_F(SavedGame, ClearingTheCacheMakesAFirstRunWithDebugLines) {
    makeProgress();
    AppConfig::Log("unseen");
    EXPECT_EQ(std::count(game.log.lines.begin(), game.log.lines.end(), "unseen"), 0);

    // Takes effect at the relaunch, which clears the stored values although nothing is damaged.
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
    // The wallet in memory already holds 999 keys, but the stored one still says 3. The next
    // addKeys stores 999 + 1 = 1000.
    EXPECT_EQ(Prefs::PlayerData(), R"({"keys":3,"tili":100})");
    AppConfig::addKeys(1);
    EXPECT_EQ(Prefs::PlayerData(), R"({"keys":1000,"tili":100})");
}

TEST(FirstRun, TheMarkNeverReachesTheDiskWithoutTheRest) {
    // Copies each text that contains the mark before passing it on, so marked.front() is the first
    // write after which a start would find the mark.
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
        // Were a key missing in that first write, a game stopped right after it would restart with
        // the mark but without that value.
        EXPECT_NE(disk->marked.front().find(entry.first), std::string::npos) << entry.first;
    }
}

}  // namespace
