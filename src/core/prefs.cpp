/*
 * Passes each read and write straight to the current engine's preferences, so nothing is cached
 * here and an engine must exist.
 */
#include "core/prefs.h"

#include "engine/engine.h"

std::string Prefs::text(const char* key) {
    return engine::current().preferences.getString(key);
}

int Prefs::number(const char* key) {
    return engine::current().preferences.getInt(key);
}

void Prefs::set(const char* key, const std::string& value) {
    engine::current().preferences.setString(key, value);
}

void Prefs::set(const char* key, int value) {
    engine::current().preferences.setInt(key, value);
}
