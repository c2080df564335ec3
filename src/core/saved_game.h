#pragma once

// Between the preference store and the progress that AppConfig and DayHelper hold. The tables
// must be loaded first.
namespace saved_game {

// Whether a first run has set the store up.
bool exists();
// Loads every good value. A damaged one is kept aside, logged, and given its first-run default.
void load(bool openAllLevel);
// The first run: sets up and stores all the defaults.
void create(bool openAllLevel);

}  // namespace saved_game
