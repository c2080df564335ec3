/*
 * Plays a random game from a seed and prints how often each thing happened. A fault leaves play as
 * an exception, so the counts are skipped and the exit code is 1. Its message names the seed, with
 * which the run can be repeated.
 */
#include <CLI/CLI.hpp>
#include <iomanip>
#include <iostream>

#include "monkey/player.h"

int main(int argc, char** argv) try {
    std::uint32_t seed = 1;
    int events = 20'000;
    CLI::App app("Plays Tamboro at random, off-screen, and stops at the first fault.");
    app.add_option("--seed", seed, "The same seed plays the same game");
    app.add_option("--events", events, "How many to play, at least")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    const monkey::Report report = monkey::play(seed, events);
    for (const auto& [name, count] : report.counts) {
        std::cout << std::setw(9) << count << "  " << name << '\n';
    }
    std::cout << report.events << " events, " << report.levelsPlayed.size() << " levels played, "
              << report.levelsWon.size() << " won, no fault\n";
    return 0;
} catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return 1;
}
