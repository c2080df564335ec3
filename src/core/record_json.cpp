/*
 * Turns the game's records into JSON text and back. Reading goes through the overloaded `take`
 * functions: a record's overload calls `member` for each field, which calls the overload for an
 * int, bool or string. Writing goes through toJson and writeList. read gives up at the first thing
 * that does not fit, while readEach notes a verdict for each element and goes on.
 */
#include "core/record_json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace record_json {
namespace {

using Json = nlohmann::ordered_json;

// Each `take` says whether the value was of the target's kind.

bool take(const Json& json, int& target) {
    // The range is tested as a double before narrowing, since get<int> would not report an
    // overflow: 2147483647 passes and 3000000000 is refused. A number written as 1.0 is not an
    // integer here and is refused too.
    if (!json.is_number_integer() || json.get<double>() < std::numeric_limits<int>::min() ||
        json.get<double>() > std::numeric_limits<int>::max()) {
        return false;
    }
    target = json.get<int>();
    return true;
}

bool take(const Json& json, bool& target) {
    if (json.is_boolean()) {
        target = json.get<bool>();
    }
    return json.is_boolean();
}

bool take(const Json& json, std::string& target) {
    if (json.is_string()) {
        target = json.get<std::string>();
    }
    return json.is_string();
}

template <class T>
bool member(const Json& json, const char* name, T& target) {
    // An absent member succeeds without touching the target, which is how defaults survive, but a
    // null one is present and fails. The object test comes first because at() throws on other
    // kinds. The int, bool and string overloads must stay above this template, since lookup by
    // argument type does not reach this namespace.
    return json.is_object() && (!json.contains(name) || take(json.at(name), target));
}

bool take(const Json& json, TipsProperty& row) {
    return member(json, "index", row.index) && member(json, "question", row.question) &&
           member(json, "content", row.content) && member(json, "passLevel", row.passLevel);
}

bool take(const Json& json, EveryDayProperty& row) {
    return member(json, "dayindex", row.dayindex) && member(json, "daykey", row.daykey);
}

bool take(const Json& json, TaskInfoProperty& row) {
    return member(json, "taskid", row.taskid) && member(json, "taskContent", row.taskContent) &&
           member(json, "rewardKey", row.rewardKey);
}

// Reads every member, even after one that does not fit, for readEach.
bool take(const Json& json, LevelState& level) {
    // Three separate calls, because && between them would stop at the first misfit: with a state
    // of "x", a tipshowed of true would never be read.
    const bool index = member(json, "index", level.index);
    const bool state = member(json, "state", level.state);
    const bool tipshowed = member(json, "tipshowed", level.tipshowed);
    return index && state && tipshowed;
}

bool take(const Json& json, TaskState& task) {
    return member(json, "taskid", task.taskid) && member(json, "isFinished", task.isFinished);
}

bool take(const Json& json, Daylabel& day) {
    return member(json, "dayindex", day.dayindex) && member(json, "ischecked", day.ischecked);
}

bool take(const Json& json, Player& player) {
    // Both values go into locals first, so a wallet with one bad member leaves the player
    // unchanged and raises no event.
    int keys = 0;
    int tili = 0;
    if (!member(json, "keys", keys) || !member(json, "tili", tili)) {
        return false;
    }
    player.setKeys(keys);
    player.setTili(tili);
    return true;
}

template <class Record>
bool take(const Json& json, std::vector<Record>& records) {
    if (!json.is_array()) {
        return false;
    }
    for (const Json& element : json) {
        // The new record starts with its defaults. A failure leaves the vector partly filled,
        // which read then discards.
        if (!take(element, records.emplace_back())) {
            return false;
        }
    }
    return true;
}

Json toJson(const LevelState& level) {
    return {{"index", level.index}, {"state", level.state}, {"tipshowed", level.tipshowed}};
}

Json toJson(const TaskState& task) {
    return {{"taskid", task.taskid}, {"isFinished", task.isFinished}};
}

Json toJson(const Daylabel& day) {
    return {{"dayindex", day.dayindex}, {"ischecked", day.ischecked}};
}

template <class Record>
std::string writeList(const std::vector<Record>& records) {
    // Starting from an explicit array makes an empty list come out as "[]"; a default Json would
    // come out as "null", which could not be read back as a list.
    Json list = Json::array();
    for (const Record& record : records) {
        list.push_back(toJson(record));
    }
    return list.dump();
}

}  // namespace

std::string write(const Player& player) {
    return Json{{"keys", player.keys()}, {"tili", player.tili()}}.dump();
}

std::string write(const std::vector<LevelState>& levels) {
    return writeList(levels);
}

std::string write(const std::vector<TaskState>& tasks) {
    return writeList(tasks);
}

std::string write(const std::vector<Daylabel>& days) {
    return writeList(days);
}

template <class T>
std::optional<T> read(const std::string& text) {
    T value;
    // With exceptions off, malformed text parses to a discarded value, which is neither an object
    // nor an array, so `take` refuses it.
    if (!take(Json::parse(text, nullptr, /*allow_exceptions=*/false), value)) {
        return std::nullopt;
    }
    return value;
}

template <class Record>
std::optional<std::vector<Element<Record>>> readEach(const std::string& text) {
    const Json list = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!list.is_array()) {
        return std::nullopt;
    }
    std::vector<Element<Record>> elements;
    for (const Json& json : list) {
        Element<Record>& element = elements.emplace_back();
        // An element that does not fit still keeps its place, so saved_levels can tell from the
        // position which level it belongs to.
        element.fits = take(json, element.record);
    }
    return elements;
}

// The template bodies are in this file, so every type read elsewhere needs its instantiation here,
// or the program does not link.
template std::optional<Player> read(const std::string&);
template std::optional<std::vector<TipsProperty>> read(const std::string&);
template std::optional<std::vector<EveryDayProperty>> read(const std::string&);
template std::optional<std::vector<TaskInfoProperty>> read(const std::string&);
template std::optional<std::vector<LevelState>> read(const std::string&);
template std::optional<std::vector<TaskState>> read(const std::string&);
template std::optional<std::vector<Daylabel>> read(const std::string&);

template std::optional<std::vector<Element<LevelState>>> readEach(const std::string&);

}  // namespace record_json
