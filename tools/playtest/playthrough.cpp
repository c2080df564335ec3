/*
 * Plays the walkthroughs by rising level number in one unbroken game. Each starts on the level
 * that pressing next after the last one led to, so the first failure ends the whole run.
 */
#include "playtest/playthrough.h"

#include <filesystem>
#include <fstream>

namespace playtest {
namespace {

std::map<int, std::string> readWalkthroughs() {
    std::map<int, std::string> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(WALKTHROUGHS_FOLDER)) {
        std::ifstream file(entry.path());
        // The leading digits of the file name are the level, so "12.txt" would give 12. A name
        // that starts with no number makes stoi throw.
        scripts[std::stoi(entry.path().filename())] = {std::istreambuf_iterator<char>(file), {}};
    }
    return scripts;
}

void pressNext(Game& game) {
    // Once the panel has come in.
    game.run("wait 1.5 \n tap n146.n127.n134 \n wait 0.2");
    // A sheet may or may not have come up after the tap, so it is cancelled only if it is there.
    if (game.openSheet()) {
        game.run("service cancel");
    }
    game.wait(0.8);
}

}  // namespace

const std::map<int, std::string>& walkthroughs() {
    // The folder is read at the first call and the result kept.
    static const std::map<int, std::string> scripts = readWalkthroughs();
    return scripts;
}

void playThrough(Game& game) {
    game.run("tap n131.n113 \n wait 0.6 \n tap n130.n124.0 \n wait 0.5");
    for (const auto& [level, script] : walkthroughs()) {
        try {
            game.run("expect level " + std::to_string(level) + "\n expect playing");
            // Otherwise a sound from the level before could meet an expectation in this script.
            game.forgetSounds();
            game.run(script);
            pressNext(game);
            game.record("passed", level);
        } catch (const StepFailure& failure) {
            throw StepFailure("No." + std::to_string(level) + ": " + failure.what());
        }
    }
}

}  // namespace playtest
