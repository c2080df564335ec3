/*
 * Holds the wiring that screens share; onDismiss builds on onPress, so a close button clicks, runs
 * its action and then removes the dialog.
 */
#include "flow/wiring.h"

#include "core/app_config.h"
#include "core/sound_controller.h"

namespace flow {

void onPress(ui::Object& button, ui::Action action) {
    button.onClick.add([action = std::move(action)] {
        playSound("clickbtn");
        action();
    });
}

void onDismiss(ui::Component& dialog, ui::Object& button, ui::Action action) {
    onPress(button, [&dialog, action = std::move(action)] {
        // The dialog is captured by reference, so it has to outlive the button's handler.
        action();
        dialog.RemoveUI();
    });
}

void followKeys(const ui::Object& screen, const PlayerKeysChangeEventHandler& handler) {
    AppConfig::myPlayer.playerKeysChangeEventHandler.add(screen.owner(), handler);
    handler();
}

}  // namespace flow
