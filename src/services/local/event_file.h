#pragma once

#include <string>

#include "services/analytics.h"

namespace services {

// One JSON line an event: {"time": …, "event": …, "parameters": {…}}.
// A full file becomes "<name>.old", in place of the one before, and a new one begins.
class EventFile {
public:
    static constexpr std::size_t fullSize = std::size_t{64} * 1024;

    explicit EventFile(std::string name) : name_(std::move(name)) {}

    // When the storage fails it warns once, and records no more in this run.
    void record(const std::string& event, const Parameters& parameters = {});

private:
    std::string name_;
    bool hasFailed_ = false;
};

}  // namespace services
