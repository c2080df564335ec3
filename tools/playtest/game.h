#pragma once

#include <memory>
#include <string>

#include "core/launch.h"
#include "playtest/rig.h"

namespace playtest {

// The real game on a rig.
class Game : public Rig {
public:
    // Launches, and runs until the main screen is up.
    explicit Game(const Settings& settings = {}, const RigOptions& options = {});

    // Ends the run and starts another on the same storage and clock.
    void relaunch();
    // By the ordinary level start, after clearing away the offer or another level.
    void openLevel(int playerLevel);
    // Runs a script (see docs/playtest.md); throws StepFailure at the first step that fails.
    void run(const std::string& script);

    // The level being played, or null.
    ui::Component* level() const;
    bool isWon() const;
    // The topmost video, interstitial or store sheet, or null.
    ui::Component* openSheet() const { return launch_->standIns().openSheet(); }
    services::Services services() const { return launch_->standIns().services(); }
    // How often the sound has been played since this was last asked of it.
    int newPlaysOf(const std::string& sound);
    void forgetSounds();

    Settings settings;

protected:
    ui::Component* preferredScreen() const override { return level(); }

private:
    std::unique_ptr<Launch> launch_;
    std::map<std::string, std::size_t> clipsChecked_;
};

}  // namespace playtest
