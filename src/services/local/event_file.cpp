/*
 * Appends each event as a line of JSON to a named file in the host's storage, and sets the file
 * aside once it is full.
 */
#include "services/local/event_file.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace services {
namespace {

using Json = nlohmann::ordered_json;

std::string lineFor(const std::string& event, const Parameters& parameters) {
    Json values = Json::object();
    for (const Parameter& parameter : parameters) {
        // A repeated key keeps its first place and takes the last value.
        std::visit([&](const auto& value) { values[parameter.key] = value; }, parameter.value);
    }
    const Json line = {{"time", engine::current().host.clock.unixSeconds()},
                       {"event", event},
                       {"parameters", values}};
    // Invalid UTF-8 is replaced, since dump would otherwise throw an error that record does not
    // catch.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void EventFile::record(const std::string& event, const Parameters& parameters) {
    if (hasFailed_) {
        return;
    }
    engine::Storage& storage = engine::current().host.storage;
    try {
        // Tested after the append, so the line that reaches 65536 goes into the old file.
        if (storage.append(name_, lineFor(event, parameters)) >= fullSize) {
            storage.rename(name_, name_ + ".old");
        }
    } catch (const engine::StorageError& error) {
        hasFailed_ = true;
        engine::logWarning("No more events are recorded in " + name_ + ": " + error.what());
    }
}

}  // namespace services
