#pragma once

#include <string>

#include "engine/host.h"

namespace engine {

class Audio {
public:
    explicit Audio(Speaker& speaker) : speaker_(speaker) {}
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio() { speaker_.pauseMusic(); }

    void playClip(const std::string& clip) { speaker_.playClip(clip); }
    void playMusic() { setMusic(true, suspended_); }
    void pauseMusic() { setMusic(false, suspended_); }
    bool isMusicPlaying() const { return musicPlaying_; }
    // Silences the music while the app is away, without forgetting that it was playing.
    void setSuspended(bool suspended) { setMusic(musicPlaying_, suspended); }

private:
    void setMusic(bool playing, bool suspended) {
        musicPlaying_ = playing;
        suspended_ = suspended;
        playing && !suspended ? speaker_.playMusic() : speaker_.pauseMusic();
    }

    Speaker& speaker_;
    bool musicPlaying_ = false;
    bool suspended_ = false;
};

}  // namespace engine
