/*
 * Plays sounds through SDL_mixer, loading each from the resources when first asked for and keeping
 * it in clips_. Music is an ordinary clip looped on a channel of its own, so it can pause while
 * effects play on. Without a device load() returns null and the play calls do nothing.
 */
#include "hosts/desktop/sdl_speaker.h"

#include <SDL.h>

namespace desktop {
namespace {

// As the sounds are packed, so that nothing is resampled here.
constexpr int sampleRate = 22050;
constexpr int bufferSamples = 512;
constexpr int musicChannel = 0;

bool openDevice() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, bufferSamples, nullptr, 0) == 0;
}

}  // namespace

SdlSpeaker::SdlSpeaker(const engine::Resources& resources, engine::LogSink& log)
    : resources_(resources), log_(log), hasDevice_(openDevice()) {
    if (hasDevice_) {
        Mix_AllocateChannels(16);
        // Keeps channel 0 out of the free ones that -1 picks from in playClip().
        Mix_ReserveChannels(musicChannel + 1);
    } else {
        log.write(engine::LogLevel::Warning,
                  std::string("Playing without sound: ") + SDL_GetError());
    }
}

SdlSpeaker::~SdlSpeaker() {
    // Chunks must go while the mixer is still open.
    clips_.clear();
    if (hasDevice_) {
        Mix_CloseAudio();
    }
}

void SdlSpeaker::playClip(const std::string& clip) {
    if (Mix_Chunk* chunk = load(clip)) {
        Mix_PlayChannel(-1, chunk, 0);
    }
}

void SdlSpeaker::playMusic() {
    if (Mix_Chunk* music = load("music")) {
        // A paused channel still counts as playing, so it resumes where it stopped.
        if (Mix_Playing(musicChannel) == 0) {
            Mix_PlayChannel(musicChannel, music, -1);
        }
        Mix_Resume(musicChannel);
    }
}

void SdlSpeaker::pauseMusic() {
    if (hasDevice_) {
        Mix_Pause(musicChannel);
    }
}

Mix_Chunk* SdlSpeaker::load(const std::string& clip) {
    // A failed load leaves its null entry behind, so the file is tried and reported once.
    const auto [entry, isNew] = clips_.try_emplace(clip);
    if (isNew && hasDevice_) {
        const std::string wav = resources_.read("sounds/" + clip + ".wav").value_or("");
        entry->second.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
        if (!entry->second) {
            log_.write(engine::LogLevel::Error, "The sound \"" + clip + "\" is missing or damaged");
        }
    }
    return entry->second.get();
}

}  // namespace desktop
