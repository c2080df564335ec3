#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/geometry.h"

// What a host lends the engine. Drawing is in canvas.h; input is pushed into input.h.
namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Never jumps; its zero is arbitrary.
    virtual double steadySeconds() const = 0;
    virtual std::int64_t unixSeconds() const = 0;
    // How far the local wall clock is ahead of UTC at that moment.
    virtual int utcOffsetSeconds(std::int64_t atUnixSeconds) const = 0;
};

struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Named texts that outlive the run. Every operation may throw StorageError.
class Storage {
public:
    virtual ~Storage() = default;
    // Nothing when there is no such text.
    virtual std::optional<std::string> read(const std::string& name) = 0;
    // All or nothing, even if the process is killed.
    virtual void write(const std::string& name, const std::string& text) = 0;
    // For logs: cheap, and without the promise of `write`. Returns the new size in bytes.
    virtual std::size_t append(const std::string& name, const std::string& text) = 0;
    // Replaces whatever is stored under the new name.
    virtual void rename(const std::string& name, const std::string& newName) = 0;
    virtual bool contains(const std::string& name) = 0;
};

// The packer's output.
class Resources {
public:
    virtual ~Resources() = default;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
};

class Speaker {
public:
    virtual ~Speaker() = default;
    // Plays sounds/<clip> once, over whatever else is sounding.
    virtual void playClip(const std::string& clip) = 0;
    // Starts the music loop, or lets it go on from where it was paused.
    virtual void playMusic() = 0;
    virtual void pauseMusic() = 0;
};

class Typesetter {
public:
    virtual ~Typesetter() = default;
    // The width of one line at font size 1.
    virtual float widthOf(const std::string& line) = 0;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // A text input, at that place on the stage and holding that text, took the focus.
    virtual void open(Rect field, const std::string& text) = 0;
    virtual void close() = 0;
};

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, const std::string& line) = 0;
};

struct Host {
    Clock& clock;
    Storage& storage;
    Resources& resources;
    Speaker& speaker;
    Typesetter& typesetter;
    Keyboard& keyboard;
    LogSink& log;
    std::uint32_t randomSeed = 0;
};

}  // namespace engine
