/*
 * Declares the engine's storage, resources, speaker, typesetter and log as thin classes over the
 * page's functions. Only the typesetter keeps state of its own.
 */
#pragma once

#include <unordered_map>

#include "engine/host.h"

// The engine's host interfaces, each handed on to the page.
namespace web {

class PageStorage final : public engine::Storage {
public:
    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    std::size_t append(const std::string& name, const std::string& text) override;
    void rename(const std::string& name, const std::string& newName) override;
    // Fetches the whole text just to see whether there is one, so it costs as much as a read. An
    // empty text counts as present.
    bool contains(const std::string& name) override { return read(name).has_value(); }
};

class PageResources final : public engine::Resources {
public:
    std::optional<std::string> read(const std::string& path) const override;
};

class PageSpeaker final : public engine::Speaker {
public:
    void playClip(const std::string& clip) override;
    void playMusic() override;
    void pauseMusic() override;
};

class PageTypesetter final : public engine::Typesetter {
public:
    float widthOf(const std::string& line) override;

private:
    // Widths by line, kept as long as the typesetter lives. Nothing removes them, so a line's
    // width must not change once it has been measured.
    std::unordered_map<std::string, float> widths_;
};

class PageLog final : public engine::LogSink {
public:
    void write(engine::LogLevel level, const std::string& line) override;
};

}  // namespace web
