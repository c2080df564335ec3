#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/host.h"

namespace engine {

// String and integer values by key. The engine commits all that a frame wrote as one.
class Preferences {
public:
    static constexpr const char* fileName = "preferences.json";
    static constexpr const char* backupName = "preferences.backup.json";

    Preferences(Storage& storage, LogSink& log);

    bool hasKey(const std::string& key) const { return values_.contains(key); }
    // "" and 0 when the key is absent or holds the other kind.
    std::string getString(const std::string& key) const;
    int getInt(const std::string& key) const;
    bool hasInt(const std::string& key) const;
    // The value whatever its kind, as text; "" when the key is absent.
    std::string textOf(const std::string& key) const;
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void deleteAll();

    // Saves a damaged value's text beside the store, under a name not yet taken.
    void keepAside(const std::string& key, const std::string& text);
    void commit();

private:
    using Value = std::variant<std::string, int>;

    void set(const std::string& key, Value value);
    void load();
    bool loadFrom(const std::string& name, std::string& damagedText);
    bool adopt(const std::string& text);
    void salvage(const std::string& text);
    void setAside(const std::string& name);
    std::string freeName(const std::string& stem);
    void reportOnce(const StorageError& error);

    Storage& storage_;
    LogSink& log_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
    bool mayWrite_ = true;
    bool failureReported_ = false;
};

}  // namespace engine
