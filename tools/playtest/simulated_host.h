#pragma once

#include <string>
#include <vector>

#include "engine/host.h"

// A host's parts that move only when told to, and remember what they were asked.
namespace playtest {

struct SimulatedClock : engine::Clock {
    double steady = 0;
    // The date when `steady` was 0; change it to set the clock. 2026-01-15 12:00 UTC.
    std::int64_t unixAtStart = 1'768'478'400;
    int utcOffset = 0;

    double steadySeconds() const override { return steady; }
    std::int64_t unixSeconds() const override {
        return unixAtStart + static_cast<std::int64_t>(steady);
    }
    int utcOffsetSeconds(std::int64_t /*at*/) const override { return utcOffset; }
};

struct RecordingSpeaker : engine::Speaker {
    std::vector<std::string> clips;
    bool musicPlaying = false;

    void playClip(const std::string& clip) override { clips.push_back(clip); }
    void playMusic() override { musicPlaying = true; }
    void pauseMusic() override { musicPlaying = false; }
};

struct RecordingKeyboard : engine::Keyboard {
    bool isOpen = false;

    void open(engine::Rect /*field*/, const std::string& /*text*/) override { isOpen = true; }
    void close() override { isOpen = false; }
};

struct RecordingLog : engine::LogSink {
    std::vector<std::string> lines;
    std::vector<std::string> problems;  // the warnings and errors among them

    void write(engine::LogLevel level, const std::string& line) override {
        lines.push_back(line);
        if (level != engine::LogLevel::Info) {
            problems.push_back(line);
        }
    }
};

}  // namespace playtest
