/*
 * Keeps string and integer values in memory and stores them as one JSON object in two files, a
 * main one and a backup. The constructor loads them, the setters change only memory, and commit
 * writes both files if a value has changed. Loading falls back from the main file to the backup
 * and then to the single lines of either that still parse. Damaged files are renamed before a
 * commit can replace them, and if that fails, commit writes nothing for the rest of the run.
 */
#include "engine/preferences.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace engine {
namespace {

using nlohmann::json;

bool isValue(const json& value) {
    // Compared as double, which holds every int exactly, so a number such as 3000000000 is refused
    // here instead of being cut down to int in adopt.
    return value.is_string() ||
           (value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
            value.get<double>() <= std::numeric_limits<int>::max());
}

}  // namespace

Preferences::Preferences(Storage& storage, LogSink& log) : storage_(storage), log_(log) {
    try {
        load();
    } catch (const StorageError& error) {
        // What could not be moved out of the way must not be written over.
        mayWrite_ = false;
        reportOnce(error);
    }
}

std::string Preferences::getString(const std::string& key) const {
    const auto entry = values_.find(key);
    const auto* text = entry == values_.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : "";
}

int Preferences::getInt(const std::string& key) const {
    const auto entry = values_.find(key);
    const auto* number = entry == values_.end() ? nullptr : std::get_if<int>(&entry->second);
    return number ? *number : 0;
}

bool Preferences::hasInt(const std::string& key) const {
    const auto entry = values_.find(key);
    return entry != values_.end() && std::holds_alternative<int>(entry->second);
}

std::string Preferences::textOf(const std::string& key) const {
    return hasInt(key) ? std::to_string(getInt(key)) : getString(key);
}

void Preferences::deleteAll() {
    values_.clear();
    changed_ = true;
}

void Preferences::keepAside(const std::string& key, const std::string& text) {
    try {
        storage_.write(freeName(key), text);
    } catch (const StorageError& error) {
        reportOnce(error);
    }
}

void Preferences::commit() {
    if (!std::exchange(changed_, false) || !mayWrite_) {
        return;
    }
    json object = json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    }
    // One value a line, so that damage to one line spares the others.
    const std::string text = object.dump(0, ' ', false, json::error_handler_t::replace);
    try {
        // If this write throws, the backup is not touched and still holds what was saved before.
        storage_.write(fileName, text);
        storage_.write(backupName, text);
    } catch (const StorageError& error) {
        reportOnce(error);
    }
}

void Preferences::set(const std::string& key, Value value) {
    const auto entry = values_.find(key);
    // Setting an equal value leaves changed_ alone and so costs no write. The kind counts too: the
    // text "5" replaces the number 5.
    if (entry == values_.end() || entry->second != value) {
        values_[key] = std::move(value);
        changed_ = true;
    }
}

void Preferences::load() {
    std::string damaged;
    if (loadFrom(fileName, damaged)) {
        return;
    }
    std::string damagedBackup;
    if (!loadFrom(backupName, damagedBackup)) {
        // The backup goes first, so that where both texts yield a key, the value from the main
        // file wins.
        salvage(damagedBackup);
        salvage(damaged);
    }
    // None of these values came from a good main file, so the next commit has to write both files
    // anew.
    changed_ = !values_.empty();
    if (!damaged.empty()) {
        setAside(fileName);
    }
    if (!damagedBackup.empty()) {
        setAside(backupName);
    }
}

// Leaves `damagedText` empty only when the file is good or is not there.
bool Preferences::loadFrom(const std::string& name, std::string& damagedText) {
    std::optional<std::string> text;
    try {
        text = storage_.read(name);
    } catch (const StorageError&) {
        // Gives text a value, so that a failed read does not pass for a missing file below.
        text = "";
    }
    if (!text) {
        return false;
    }
    if (adopt(*text)) {
        return true;
    }
    // The added line break keeps this non-empty even for an empty file, so load still sets the
    // file aside.
    damagedText = *text + '\n';
    return false;
}

// Takes all of a JSON object's values, or none.
bool Preferences::adopt(const std::string& text) {
    // With exceptions off, text that does not parse gives a discarded value, which is not an
    // object. Every value is checked before the first is stored, so one bad value leaves values_
    // as it was.
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object() || !std::all_of(object.begin(), object.end(), isValue)) {
        return false;
    }
    for (const auto& item : object.items()) {
        const json& value = item.value();
        values_[item.key()] =
            value.is_string() ? Value(value.get<std::string>()) : Value(value.get<int>());
    }
    return true;
}

// Tries each line as an object of its own. Of the lines {, "a": 1, and "b": 2x and }, only the
// second is taken: it loses its comma and parses as {"a": 1}. The others fail in adopt and change
// nothing.
void Preferences::salvage(const std::string& text) {
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        if (line.ends_with(',')) {
            line.pop_back();
        }
        adopt('{' + line + '}');
    }
}

void Preferences::setAside(const std::string& name) {
    const std::string aside = freeName(name);
    storage_.rename(name, aside);
    log_.write(LogLevel::Warning, name + " is unreadable; it is kept as " + aside);
}

std::string Preferences::freeName(const std::string& stem) {
    for (int number = 1;; ++number) {
        std::string name = stem + ".damaged-" + std::to_string(number);
        if (!storage_.contains(name)) {
            return name;
        }
    }
}

void Preferences::reportOnce(const StorageError& error) {
    if (!std::exchange(failureReported_, true)) {
        log_.write(LogLevel::Error, std::string("Progress cannot be saved: ") + error.what());
    }
}

}  // namespace engine
