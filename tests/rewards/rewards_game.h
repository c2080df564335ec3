#pragma once

#include <string>

#include "../bridges/bridge_game.h"
#include "ui/list.h"

// The game, with the moves that the rewards and shop screens have in common.
class RewardsGame : public BridgeGame {
public:
    static constexpr int hour = 3600;
    static constexpr int day = 24 * hour;

    void openSignIn() { run("tap n131.n124\n wait 0.5"); }
    void openShop() { run("tap n131.n123\n wait 0.5"); }
    void press(ui::Object& button) { tap(pointOn(button)); }
    // Each answers the open video or purchase, and waits until the screen is free again.
    void accept() { run("service accept\n wait 2"); }
    void cancel() { run("service cancel\n wait 5.1"); }

    // Moves the clock, forwards or back, and launches again.
    void comeBackAfter(int seconds) {
        clock.unixAtStart += seconds;
        relaunch();
    }

    ui::List& list(const std::string& path) const { return dynamic_cast<ui::List&>(find(path)); }
    // The newest toast's words, or "" while there is none.
    static std::string toast();
    // How many events so far have that name, and those words among their parameters.
    int timesSent(const std::string& name, const std::string& words = {});

private:
    Lines sent_;
};
