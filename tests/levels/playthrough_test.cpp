/*
 * Plays the game from a first launch through to the last level on a single game object, once per
 * language, and then relaunches it.
 */
#include "playtest/playthrough.h"

#include <gmock/gmock.h>

#include "core/app_config.h"

namespace {

using Playthrough = testing::TestWithParam<bool>;

TEST_P(Playthrough, FromAFirstLaunchThroughAllHundredLevels) {
    playtest::Game game({.english = GetParam()});

    playtest::playThrough(game);
    game.relaunch();

    // Each alone would hold for an empty list, so the size is asked for too.
    EXPECT_THAT(AppConfig::levelStateList,
                testing::AllOf(testing::SizeIs(100), testing::Each(testing::Field(
                                                         &LevelState::state, LevelState::passed))));
    EXPECT_THAT(game.log.problems, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Game, Playthrough, testing::Bool(),
                         [](const auto& test) { return test.param ? "en" : "zh"; });

}  // namespace
