/*
 * Chooses between paired texts by the flag in AppEnterSceneController, whose Instance must be set
 * before either function is called.
 */
#include "core/language.h"

#include "core/app_enter_scene_controller.h"

bool isEnglish() {
    return AppEnterSceneController::Instance->IsEnlish;
}

std::string translated(const std::string& english, const std::string& chinese) {
    return isEnglish() ? english : chinese;
}
