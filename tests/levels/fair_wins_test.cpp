#include <gtest/gtest.h>

#include <string>

#include "playtest/game.h"

namespace {

// Moves that players found to win a level the wrong way, or to be refused when they were right.
// Each script plays through the ordinary touch path; the level must end as the row says.
struct FairnessCase {
    int level;
    const char* what;
    const char* script;
    bool wins;
};

const FairnessCase cases[] = {
    {26, "the runner crosses while both animals are held",
     "down 0 n306\ndown 1 n305\ntap n303\nwait 5\nup 1\nup 0", true},
};

TEST(FairWins, EachLevelEndsAsItsMovesDeserve) {
    for (const auto& fairness : cases) {
        SCOPED_TRACE("No." + std::to_string(fairness.level) + ": " + fairness.what);
        playtest::Game game;
        game.openLevel(fairness.level);

        game.run(fairness.script);
        game.wait(1);

        EXPECT_EQ(game.isWon(), fairness.wins);
    }
}

}  // namespace
