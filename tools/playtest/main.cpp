/*
 * Turns the command line into one run: it lists the classes, plays a script or plays every
 * walkthrough, and gives the outcome as the exit code. A failed step is caught while the game
 * still exists, so that the recording gets its last entry and the log is printed before the
 * message. Other exceptions go up to main, which prints their text alone. Both ways end with 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <optional>

#include "hosts/native/file_storage.h"
#include "playtest/class_list.h"
#include "playtest/feedback_shots.h"
#include "playtest/game.h"
#include "playtest/playthrough.h"

namespace {

struct Options {
    std::string language = "en";
    std::string save;
    std::string script;
    std::string recording;
    std::string feedbackShots;
    // 0 opens no level; the parser itself accepts only 1 to 100.
    int level = 0;
    std::uint32_t seed = 1;
    bool listsClasses = false;
    bool playsThrough = false;
    bool showsLog = false;
};

// For "-" the file stream fails to open, which is ignored, and standard input is read instead. The
// buffer iterators skip no whitespace, so the line breaks of the script survive.
std::string readScript(const std::string& name) {
    std::ifstream file(name);
    if (name != "-" && !file) {
        throw std::runtime_error("cannot read " + name);
    }
    return {std::istreambuf_iterator<char>(name == "-" ? std::cin : file), {}};
}

int play(const Options& options) {
    Settings settings;
    settings.english = options.language == "en";
    playtest::RigOptions rig;
    rig.seed = options.seed;
    if (!options.save.empty()) {
        rig.storage = std::make_shared<native::FileStorage>(options.save);
    }
    // The game exists only to have its classes registered. It gets the default rig, so the save
    // folder and the seed play no part in a listing.
    if (options.listsClasses) {
        const playtest::Game game(settings);
        std::cout << playtest::describeClasses() << '\n';
        return 0;
    }

    // Read before the launch, so a missing file ends the run before any game is started.
    const std::string script = options.playsThrough ? "" : readScript(options.script);
    playtest::Game game(settings, rig);
    if (!options.recording.empty()) {
        game.recorder = std::make_unique<playtest::Recorder>(options.recording);
    }
    // Declared after the game so that it is destroyed before it: its destructor still writes to
    // the rig's afterFrame.
    std::optional<playtest::FeedbackShots> feedbackShots;
    if (!options.feedbackShots.empty()) {
        feedbackShots.emplace(game, options.feedbackShots, 0.5F);
    }
    std::string failure;
    try {
        if (options.level > 0) {
            game.openLevel(options.level);
        }
        options.playsThrough ? playtest::playThrough(game) : game.run(script);
    } catch (const playtest::StepFailure& error) {
        failure = std::string("playtest: ") + error.what() + '\n';
    }
    game.record("end");
    // Without --log the problems are still printed, and they do not change the exit code.
    for (const std::string& line : options.showsLog ? game.log.lines : game.log.problems) {
        std::cerr << line << '\n';
    }
    std::cerr << failure;
    return failure.empty() ? 0 : 1;
}

}  // namespace

// The try covers the whole body, so an exception from the setup also ends as one line on standard
// error.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Plays Tamboro off-screen from a script; docs/playtest.md lists the steps.");
    app.add_option("--lang", options.language, "The language")->check(CLI::IsMember({"en", "zh"}));
    app.add_option("--level", options.level, "Open this level first")->check(CLI::Range(1, 100));
    app.add_option("--save", options.save, "Keep the game in this folder, not in memory");
    app.add_option("--seed", options.seed, "The seed of the game's random numbers");
    app.add_option("--record", options.recording, "Write the raw input to this file");
    app.add_option("--feedback-shots", options.feedbackShots,
                   "Photograph each cross and tick as PREFIX-wrong-N.png and PREFIX-right-N.png")
        ->type_name("PREFIX");
    app.add_flag("--log", options.showsLog, "Print the whole log, not just its problems");
    auto* task = app.add_option_group("task");
    task->add_option("script", options.script, "The script's file, or - for standard input");
    task->add_flag("--classes", options.listsClasses, "Print the registered classes as JSON");
    task->add_flag("--all", options.playsThrough, "Play from a first launch through every level");
    // Exactly one of the three tasks has to be given; none or two are refused.
    task->require_option(1);
    // The macro returns from main by itself after a parse error or a call for help.
    CLI11_PARSE(app, argc, argv);
    return play(options);
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
