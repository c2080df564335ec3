#pragma once

#include "core/language.h"
#include "core/player.h"
#include "ui/component.h"

// What the screens and dialogs have in common.
namespace flow {

// How long a page stays after the press that leaves it, so that an interstitial comes up first.
inline constexpr double leaveDelaySeconds = 0.5;

// Adds a click handler that plays the click and then runs the action.
void onPress(ui::Object& button, ui::Action action);
// The same for a dialog's close button, which then removes the dialog.
void onDismiss(ui::Component& dialog, ui::Object& button, ui::Action action);

// Runs the handler now, and at every change of the keys for as long as the screen lives.
void followKeys(const ui::Object& screen, const PlayerKeysChangeEventHandler& handler);

inline int languagePage() {
    return isEnglish() ? 1 : 0;
}

}  // namespace flow
