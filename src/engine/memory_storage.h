/*
 * Keeps named texts in a map, so they last only as long as the object does.
 */
#pragma once

#include <map>

#include "engine/host.h"

namespace engine {

// Storage for a game that is not to be kept.
class MemoryStorage : public Storage {
public:
    std::optional<std::string> read(const std::string& name) override {
        // Looks before indexing, since texts[name] would add an empty entry for a missing name.
        return contains(name) ? std::optional(texts[name]) : std::nullopt;
    }
    void write(const std::string& name, const std::string& text) override { texts[name] = text; }
    std::size_t append(const std::string& name, const std::string& text) override {
        // Starts a new text when the name is unknown, and returns the whole length, not the added
        // part.
        return texts[name].append(text).size();
    }
    void rename(const std::string& name, const std::string& newName) override {
        texts[newName] = std::move(texts[name]);
        texts.erase(name);
    }
    bool contains(const std::string& name) override { return texts.contains(name); }

    std::map<std::string, std::string> texts;
};

}  // namespace engine
