#pragma once

#include <string>
#include <vector>

#include "core/scene_singleton.h"
#include "engine/audio.h"

// The sound effects, by name, and the music.
class soundController final : public SceneSingleton<soundController> {
public:
    struct SoundGroup {
        std::string audioClip;
        std::string soundName;
    };

    explicit soundController(engine::Audio& music) : bgmSound(music) {}

    // Counts into the play record whether or not anything is heard.
    void PlayingSound(const std::string& _soundName);
    // The first group of that name, or the number of groups.
    int FindSound(const std::string& _soundName) const;

    void PlayBGM();
    void StopBGM() { bgmSound.pauseMusic(); }
    void toggleStopBGM() { StopBGM(); }
    void togglePlayBGM() { PlayBGM(); }

    std::vector<SoundGroup> sound_List;
    engine::Audio& bgmSound;
    bool soundIsOn = true;
    bool effectIsOn = true;
};

inline void playSound(const std::string& name) {
    soundController::instance->PlayingSound(name);
}
