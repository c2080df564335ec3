#include <nlohmann/json.hpp>

#include "core/app_config.h"
#include "core/day_helper.h"
#include "core/prefs.h"
#include "monkey/screens.h"
#include "save_folder.h"

namespace {

using engine::Preferences;
using nlohmann::json;

// The whole game started on damaged files. Both copies get the same damage, or the good one
// would hide it.
class DamagedFiles : public SaveFolder {
protected:
    DamagedFiles() {
        AppConfig::addKeys(39);
        for (int level = 1; level <= 12; ++level) {
            AppConfig::setLevelState(level, LevelState::passed);
        }
        AppConfig::taskStateList.at(0).isFinished = true;
        AppConfig::storeTaskStates();
        DayHelper::daylabellist.at(0).ischecked = true;
        DayHelper::storeDays();
        DayHelper::storeSignInTime();
        Prefs::setIsRemovedAds("true");
        Prefs::setIsFirstOpenGame("false");
        Prefs::setIsNewUserGiftGet(1);
        game.frame();
        good = game.storage->read(Preferences::fileName).value();
        values = json::parse(good);
        values.erase(Prefs::Key::ApkOpenDayCount);  // a start may count it up
    }

    // The bytes of the value's line, with the line breaks on both sides.
    std::pair<std::size_t, std::size_t> lineOf(const std::string& key) const {
        const std::size_t start = good.find("\n\"" + key + '"');
        return {start, good.find('\n', start + 1) + 1};
    }

    // `text` differs from the good file in the bytes [from, to) only.
    void expectTheRestKept(const std::string& text, std::size_t from, std::size_t to) {
        SCOPED_TRACE("damage from " + std::to_string(from) + " to " + std::to_string(to));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        for (const char* name : {Preferences::fileName, Preferences::backupName}) {
            game.storage->append(name, text);
        }
        game.relaunch();

        ASSERT_EQ(monkey::screens().at(0)->itemName(), "MainLayer");
        const json saved = json::parse(game.storage->read(Preferences::fileName).value());
        for (const auto& [key, value] : values.items()) {
            const auto [start, end] = lineOf(key);
            if (end <= from || to <= start) {
                EXPECT_TRUE(saved.contains(key) && saved.at(key) == value) << key;
            }
        }
    }

    std::string good;
    json values;
};

TEST_F(DamagedFiles, CutShortAnywhereTheyKeepTheValuesBeforeTheCut) {
    for (const auto& entry : values.items()) {
        const auto [start, end] = lineOf(entry.key());
        for (const std::size_t length : {start, start + 1, (start + end) / 2, end - 2}) {
            expectTheRestKept(good.substr(0, length), length, good.size());
        }
    }
}

TEST_F(DamagedFiles, GarbledAnywhereTheyKeepTheOtherValues) {
    const std::string junk("\0\xFF\"\\{}[],:\n-9e x", 16);
    // A mark that reads as another text asks for a first run: the saved game's tests have that.
    const std::size_t mark = good.find(": \"Inited\"") + 3;
    for (const auto& entry : values.items()) {
        const auto [start, end] = lineOf(entry.key());
        for (int round = 0; round < 6; ++round) {
            const std::size_t from = random.range(static_cast<int>(start), static_cast<int>(end));
            const std::size_t to = std::min(from + (round % 3 == 0 ? 40 : 1), good.size());
            std::string text = good;
            for (std::size_t at = from; at < to; ++at) {
                text[at] = junk[random.range(0, static_cast<int>(junk.size()))];
            }
            if (from < mark || to > mark + 6) {
                expectTheRestKept(text, from, to);
            }
        }
    }
}

}  // namespace
