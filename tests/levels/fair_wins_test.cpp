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
    // The lamp spans x 223–503 and y 840–1036, the jam x 302–448 and y 655–845.
    {46, "a tap on the lamp's spout undoes the rubbing, as a tap on its middle does",
     "repeat 11 drag 240,960 510,960 0.2\ntap 270,930\nexpect sound wrong\nwait 0.6\ntap n172",
     false},
    {46, "a tap on the lamp's handle undoes the rubbing",
     "repeat 11 drag 240,960 510,960 0.2\ntap 488,935\nexpect sound wrong\nwait 0.6\ntap n172",
     false},
    {46, "slow strokes that stay on the lamp call the genie",
     "down 0 300,960\nrepeat 6 move 0 430,960 0.6 ; move 0 300,960 0.6\nup 0\ntap n172", true},
    {48, "a tap on the edge of the jam is wrong while it is bright",
     "tap 325,720\nexpect sound wrong\ntap 420,680\nexpect sound wrong", false},
    {48, "slow strokes that stay on the jam wash it out",
     "down 0 320,740\nrepeat 5 move 0 430,740 0.6 ; move 0 320,740 0.6\nup 0", true},
    // The saucer lies at x 380–700 and y 410–570, behind the planet, which is centred on 540,500.
    {52, "the saucer, grabbed by its rim just left of the planet, goes onto the beam",
     "drag 474,530 200,800", true},
    {52, "the saucer, grabbed by its rim just right of the planet, goes onto the beam",
     "drag 606,530 200,800", true},
    {52, "the ring across the planet's face still belongs to the planet", "drag 540,530 200,800",
     false},
};

TEST(FairWins, EachLevelEndsAsItsMovesDeserve) {
    for (const auto& fairness : cases) {
        SCOPED_TRACE("No." + std::to_string(fairness.level) + ": " + fairness.what);
        playtest::Game game;
        game.openLevel(fairness.level);

        EXPECT_NO_THROW(game.run(fairness.script));
        game.wait(1);

        EXPECT_EQ(game.isWon(), fairness.wins);
    }
}

}  // namespace
