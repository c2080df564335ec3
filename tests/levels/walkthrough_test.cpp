/*
 * Turns each level's script into two tests, one per language, each on a fresh game. The level
 * numbers are gathered first to serve as test parameters, and a test then looks its script up by
 * number.
 */
#include <gmock/gmock.h>

#include "core/app_config.h"
#include "playtest/playthrough.h"

namespace {

std::vector<int> levelsWithWalkthroughs() {
    std::vector<int> levels;
    for (const auto& walkthrough : playtest::walkthroughs()) {
        levels.push_back(walkthrough.first);
    }
    return levels;
}

using Walkthrough = testing::TestWithParam<std::tuple<int, bool>>;

TEST_P(Walkthrough, WinsOnce) {
    const auto [level, english] = GetParam();
    playtest::Game game({.english = english});
    game.openLevel(level);

    game.run(playtest::walkthroughs().at(level));
    // The win has to stay single: a second one within this wait would add another clip and fail
    // the count below.
    game.wait(5);

    EXPECT_TRUE(game.isWon());
    EXPECT_THAT(game.speaker.clips, testing::Contains("win").Times(1));
    EXPECT_EQ(AppConfig::getLevelState(level), 2);
    EXPECT_THAT(game.log.problems, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, Walkthrough,
                         testing::Combine(testing::ValuesIn(levelsWithWalkthroughs()),
                                          testing::Bool()),
                         [](const auto& test) {
                             // Level 7 in English becomes No7_en.
                             return "No" + std::to_string(std::get<0>(test.param)) +
                                    (std::get<1>(test.param) ? "_en" : "_zh");
                         });

}  // namespace
