#include "core/sound_controller.h"

#include <algorithm>

#include "core/app_enter_scene_controller.h"
#include "engine/engine.h"

void soundController::PlayingSound(const std::string& _soundName) {
    AppEnterSceneController& app = *AppEnterSceneController::Instance;
    if (app.IsStart) {
        ++app.WrongSumCount;
    }
    if (!soundIsOn) {
        return;
    }
    const auto index = static_cast<std::size_t>(FindSound(_soundName));
    if (index == sound_List.size() || sound_List[index].audioClip.empty()) {
        engine::logWarning("There is no clip for the sound \"" + _soundName + "\"");
        return;
    }
    engine::current().audio.playClip(sound_List[index].audioClip);
}

int soundController::FindSound(const std::string& _soundName) const {
    const auto found =
        std::find_if(sound_List.begin(), sound_List.end(),
                     [&](const SoundGroup& group) { return group.soundName == _soundName; });
    return static_cast<int>(found - sound_List.begin());
}

void soundController::PlayBGM() {
    if (!bgmSound.isMusicPlaying()) {
        bgmSound.playMusic();
    }
}
