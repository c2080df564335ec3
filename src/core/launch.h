#pragma once

#include "core/settings.h"
#include "engine/engine.h"
#include "services/stand_ins.h"

// One run of the game: the engine with the whole scene in it. One launch exists at a time; when
// it has gone, nothing of it is left but what it stored.
class Launch {
public:
    Launch(const engine::Host& host, const Settings& settings);

    engine::Engine& engine() { return engine_; }
    services::StandIns& standIns() { return *standIns_; }

private:
    // Outlives the engine, and empties the game's statics after it.
    struct CleanSlate {
        ~CleanSlate();
    };

    void addSound(const Settings& settings);
    void addBridges(const Settings& settings);

    CleanSlate cleanSlate_;
    engine::Engine engine_;
    services::StandIns* standIns_ = nullptr;
};
