/*
 * Reads the JSON lines that a service has written since the last call and turns them into text.
 */
#include "bridge_game.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

Lines BridgeGame::newEvents(const std::string& file) {
    const std::string text = storage->read(file).value_or("");
    // Stores the new size and starts from the old one, which is 0 at first.
    std::istringstream lines(text.substr(std::exchange(seen_[file], text.size())));
    Lines events;
    for (std::string line; std::getline(lines, line);) {
        // Ordered, because tests compare the parameters in sequence.
        const auto json = nlohmann::ordered_json::parse(line);
        std::string event = json.at("event");
        for (const auto& parameter : json.at("parameters").items()) {
            event += " " + parameter.key() + "=" + parameter.value().dump();
        }
        events.push_back(event);
    }
    return events;
}
