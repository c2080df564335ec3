/*
 * Plays one long random session from a fixed seed, so that it can be repeated, and checks that it
 * covered the levels, enough wins and a list of rarely met situations.
 */
#include <gmock/gmock.h>

#include "flow/current_level.h"
#include "monkey/player.h"

namespace {

TEST(RandomPlayer, GetsEverywhereAndFindsNoFault) {
    monkey::Report report = monkey::play(/*seed=*/1, /*events=*/10'000);

    EXPECT_THAT(report.levelsPlayed, testing::SizeIs(flow::levelCount));
    EXPECT_GT(report.levelsWon.size(), 30U);
    for (const char* name :
         {"Back in mid-animation", "Replay in mid-animation", "Skip in mid-animation", "Next",
          "late rewards", "doubled answers", "events: relaunches", "returns to the title page"}) {
        EXPECT_GT(report.counts[name], 0) << name;
    }
}

}  // namespace
