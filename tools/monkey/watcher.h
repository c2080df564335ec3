#pragma once

#include <set>

#include "monkey/report.h"
#include "playtest/game.h"

namespace monkey {

// Checks after every frame, relaunches included, what must always hold. Throws Fault.
class Watcher {
public:
    Watcher(playtest::Game& game, Report& report);
    Watcher(const Watcher&) = delete;
    Watcher& operator=(const Watcher&) = delete;
    ~Watcher() { game_.afterFrame = nullptr; }

private:
    // One level screen's time on the stage; level 0 stands for no screen.
    struct Visit {
        engine::Owner screen{};
        int level = 0;
        bool isWon = false;
    };

    void checkLog();
    void checkScreens();
    void checkWins();
    void checkProgress();

    playtest::Game& game_;
    Report& report_;
    std::set<int> passed_;
    std::size_t clipsHeard_ = 0;
    Visit current_;
    Visit ended_;  // in this very frame
};

}  // namespace monkey
