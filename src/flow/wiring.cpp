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

void followKeys(const ui::Object& screen, const ui::Action& handler) {
    AppConfig::myPlayer.playerKeysChangeEventHandler.add(screen.owner(), handler);
    handler();
}

}  // namespace flow
