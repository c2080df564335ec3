/*
 * Restores or sets up the progress held by AppConfig and DayHelper. load checks each stored value
 * by itself, so one damaged value does not cost the player the others. Wherever something is
 * replaced, the old text is kept aside first and the default written after it; that order must
 * hold, or the old text is lost. create does the same for a whole new game and sets the Inited
 * mark at the end.
 */
#include "core/saved_game.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/app_config.h"
#include "core/day_helper.h"
#include "core/prefs.h"
#include "core/record_json.h"
#include "core/saved_levels.h"
#include "core/unix_time_util.h"
#include "engine/engine.h"

namespace saved_game {
namespace {

constexpr const char* initedMark = "Inited";
constexpr int firstKeys = 3;
constexpr int firstTili = 100;
constexpr int openAllKeys = 999;
// Progress kept under a further key belongs in this list too: exists looks for these keys, and
// create keeps their texts aside.
constexpr std::array progressKeys{Prefs::Key::PlayerData, Prefs::Key::LevelStatePrefs,
                                  Prefs::Key::TaskInfoPrefs, Prefs::Key::QianDaoInfo};

int levelCount() {
    return static_cast<int>(AppConfig::tipsPropertyList.size());
}

void createWallet() {
    AppConfig::myPlayer.setKeys(firstKeys);
    AppConfig::myPlayer.setTili(firstTili);
    AppConfig::storePlayer();
}

void createTasks() {
    AppConfig::taskStateList.clear();
    for (const TaskInfoProperty& row : AppConfig::taskInfoPropertyList) {
        AppConfig::taskStateList.push_back({.taskid = row.taskid});
    }
    AppConfig::storeTaskStates();
}

void createLevels(bool openAllLevel) {
    const int state = openAllLevel ? LevelState::passed : LevelState::locked;
    AppConfig::levelStateList.clear();
    // Levels are numbered from 1, and saved_levels::read expects exactly that: the record at
    // position 0 must have index 1.
    for (int level = 1; level <= levelCount(); ++level) {
        AppConfig::levelStateList.push_back({.index = level, .state = state});
    }
    // Level 1 becomes the current one in both cases, even when the loop has just marked it passed.
    AppConfig::setLevelState(1, LevelState::current);
}

void createDays() {
    DayHelper::daylabellist.clear();
    for (int day = 0; day < DayHelper::dayCount; ++day) {
        // Days are numbered from 0, which loadDays checks when it reads them back.
        DayHelper::daylabellist.push_back({.dayindex = day});
    }
    DayHelper::storeDays();
}

// Yesterday, so that the first day can be claimed at once.
void createSignInTime() {
    DayHelper::storeSignInTime(/*daysAgo=*/1);
}

template <class T>
bool readInto(T& target, const std::string& text) {
    // The target is assigned only after the whole text was read, so a failed read leaves it as it
    // was.
    const std::optional<T> value = record_json::read<T>(text);
    if (value) {
        target = *value;
    }
    return value.has_value();
}

// Whether there are `count` records, numbered upwards from `first`.
template <class Record>
bool isNumbered(const std::vector<Record>& records, int Record::*number, int first, int count) {
    int expected = first;
    for (const Record& record : records) {
        if (record.*number != expected++) {
            return false;
        }
    }
    // The loop checks the numbers and this checks how many there were: 30 days counted from 0 end
    // at 30, while 29 good ones end at 29 and fail.
    return expected == first + count;
}

bool loadTasks() {
    return readInto(AppConfig::taskStateList, Prefs::TaskInfoPrefs());
}

bool loadDays() {
    // The list is replaced before its numbering is checked, so after a false result it may hold
    // misnumbered days; load then calls createDays, which clears it.
    return readInto(DayHelper::daylabellist, Prefs::QianDaoInfo()) &&
           isNumbered(DayHelper::daylabellist, &Daylabel::dayindex, 0, DayHelper::dayCount);
}

engine::Preferences& store() {
    return engine::current().preferences;
}

void keepAside(const std::string& key) {
    // An empty text is skipped, so callers need not test for one.
    if (const std::string text = store().textOf(key); !text.empty()) {
        store().keepAside(key, text);
    }
}

void reportDamaged(const std::string& key) {
    // Callers write the default only after this returns, since that write replaces the text to be
    // kept.
    keepAside(key);
    engine::logWarning("The saved " + key + " is damaged or missing, and starts afresh");
}

// False when the whole list must start afresh; a damaged record alone is mended here.
bool loadLevels() {
    // Gives nothing when the text is not a list or its length differs from the number of table
    // rows, so adding or removing a row makes all levels start afresh.
    const std::optional<saved_levels::Reading> reading =
        saved_levels::read(Prefs::LevelStatePrefs(), levelCount());
    if (!reading) {
        return false;
    }
    AppConfig::levelStateList = reading->levels;
    if (!reading->mended.empty()) {
        std::string levels;
        for (const int level : reading->mended) {
            // Levels 4 and 7 come out as "4, 7".
            levels += (levels.empty() ? "" : ", ") + std::to_string(level);
        }
        // Has to come before storeLevelStates, which writes the mended list over the damaged text.
        keepAside(Prefs::Key::LevelStatePrefs);
        engine::logWarning("The saved " + std::string(Prefs::Key::LevelStatePrefs) +
                           " has damaged records for levels " + levels +
                           "; they start as their neighbours suggest");
        AppConfig::storeLevelStates();
    }
    return true;
}

// An absent value is no damage: it reads as the game expects one that was never written.
void checkFlag(const char* key, const char* firstRun) {
    if (const std::string flag = store().getString(key);
        store().hasKey(key) && flag != "true" && flag != "false") {
        reportDamaged(key);
        store().setString(key, firstRun);
    }
}

void checkCount(const char* key, int most, int firstRun) {
    // hasInt is asked before getInt, so the range test sees only a value stored as an integer.
    // With a limit of 1, a stored 0 or 1 stays and a 2 is reset.
    if (store().hasKey(key) &&
        (!store().hasInt(key) || store().getInt(key) < 0 || store().getInt(key) > most)) {
        reportDamaged(key);
        store().setInt(key, firstRun);
    }
}

}  // namespace

bool exists() {
    // A mark that is present decides alone: a wrong one gives false even when there is progress.
    // Only without one are the progress keys searched.
    if (const std::string mark = Prefs::Inited(); !mark.empty()) {
        return mark == initedMark;
    }
    // The mark is stored together with the progress, so progress without it is a damaged file.
    return std::any_of(progressKeys.begin(), progressKeys.end(),
                       [](const char* key) { return store().hasKey(key); });
}

void load(bool openAllLevel) {
    // When exists returned true, this is the case of progress found without a mark, and the mark
    // is put back.
    if (Prefs::Inited() != initedMark) {
        reportDamaged(Prefs::Key::Inited);
        Prefs::setInited(initedMark);
    }
    if (!loadTasks()) {
        reportDamaged(Prefs::Key::TaskInfoPrefs);
        createTasks();
    }
    if (!loadLevels()) {
        reportDamaged(Prefs::Key::LevelStatePrefs);
        createLevels(openAllLevel);
    }
    if (!loadDays()) {
        reportDamaged(Prefs::Key::QianDaoInfo);
        createDays();
    }
    if (!readInto(AppConfig::myPlayer, Prefs::PlayerData())) {
        reportDamaged(Prefs::Key::PlayerData);
        createWallet();
    }
    // The default is a day back, so a player whose sign-in time was lost can claim again today.
    if (!UnixTimeUtil::parse(Prefs::QianDaoLastTime())) {
        reportDamaged(Prefs::Key::QianDaoLastTime);
        createSignInTime();
    }
    checkFlag(Prefs::Key::IsRemovedAds, "false");
    checkFlag(Prefs::Key::IsFirstOpenGame, "true");
    checkCount(Prefs::Key::isNewUserGiftGet, 1, 0);
    // The largest int as the limit rules nothing out, so only a negative count or one not stored
    // as an integer is damage here.
    checkCount(Prefs::Key::ApkOpenDayCount, std::numeric_limits<int>::max(), 0);
}

void create(bool openAllLevel) {
    // A mark that is there but says something else is damage, and there may be a player's
    // progress here.
    if (store().hasKey(Prefs::Key::Inited)) {
        keepAside(Prefs::Key::Inited);
        engine::logWarning("The saved " + std::string(Prefs::Key::Inited) +
                           " is damaged, so the game starts afresh; its progress is kept aside");
    }
    // Runs before the create functions below, which overwrite these same keys.
    for (const char* key : progressKeys) {
        keepAside(key);
    }

    Prefs::setIsRemovedAds("false");
    Prefs::setIsFirstOpenGame("true");
    createWallet();
    Prefs::setIsNewUserGiftGet(0);
    createTasks();
    createLevels(openAllLevel);
    // createWallet above has already stored the wallet with 3 keys, so for now the store says 3
    // while the player holds 999.
    if (openAllLevel) {
        // Reaches the store only with the next change of the wallet.
        AppConfig::myPlayer.setKeys(openAllKeys);
    }
    createDays();
    createSignInTime();
    // Last, so that the mark is never stored without the rest.
    Prefs::setInited(initedMark);
}

}  // namespace saved_game
