#pragma once

#include <algorithm>
#include <map>

#include "playtest/game.h"
#include "services/local/local_analytics.h"

using Lines = std::vector<std::string>;
using engine::Platform;

// The game on a given platform, with what its analytics services were sent.
class BridgeGame : public playtest::Game {
public:
    explicit BridgeGame(Platform platform = Platform::Android) : Game({.platform = platform}) {}

    // These three give what came since they were last asked, as `name key=1 key="text"`.
    Lines appEvents() { return newEvents(services::LocalAppEvents::fileName); }
    Lines analyticsEvents() { return newEvents(services::LocalEventAnalytics::fileName); }
    Lines channelEvents() { return newEvents(services::LocalChannelAnalytics::fileName); }

    void forgetEvents() {
        appEvents();
        analyticsEvents();
        channelEvents();
    }

    bool hasLogged(const std::string& line) const {
        return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
    }

    // Whether an ad or a sheet built from that package item is on the stage.
    static bool shows(const std::string& item, const ui::Component& under = ui::root()) {
        for (int i = 0; i < under.childCount(); ++i) {
            const auto* child = dynamic_cast<const ui::Component*>(&under.childAt(i));
            if (child && child->isShown() && (child->itemName() == item || shows(item, *child))) {
                return true;
            }
        }
        return false;
    }

    // Takes the store's place, and notes the methods that the game calls.
    void listenAsHost() {
        engine::current().messages.setActivity(
            {}, [this](const std::string& method) { hostCalls.push_back(method); });
    }

    void hostSends(const std::string& object, const std::string& method,
                   const std::string& argument = {}) {
        engine::current().messages.send(object, method, argument);
        frame();
    }

    Lines hostCalls;

private:
    Lines newEvents(const std::string& file);

    std::map<std::string, std::size_t> seen_;
};
