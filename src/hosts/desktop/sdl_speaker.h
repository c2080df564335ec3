#pragma once

#include <SDL_mixer.h>

#include <map>

#include "engine/host.h"
#include "hosts/native/handles.h"

namespace desktop {

// Without an audio device it says so once and stays silent.
class SdlSpeaker final : public engine::Speaker {
public:
    SdlSpeaker(const engine::Resources& resources, engine::LogSink& log);
    ~SdlSpeaker() override;

    void playClip(const std::string& clip) override;
    void playMusic() override;
    void pauseMusic() override;

private:
    Mix_Chunk* load(const std::string& clip);

    const engine::Resources& resources_;
    engine::LogSink& log_;
    bool hasDevice_;
    std::map<std::string, native::Handle<Mix_Chunk, Mix_FreeChunk>> clips_;
};

}  // namespace desktop
