#include <gtest/gtest.h>

#include <string>
#include <utility>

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
    // While one apple glides onto the pegged one, the other is taken off it and let go on nothing.
    {19, "a card dropped on nothing does not win on its way back to its twin",
     "drag n351 n347\nwait 0.6\ndrag n348 n349\nwait 0.6\ndrag n350 n347\n"
     "down 0 n347\nmove 0 375,1150 0.3\nwait 0.5\nup 0\nwait 1\n",
     false},
    {19, "that card fitted onto its twin again wins",
     "drag n351 n347\nwait 0.6\ndrag n348 n349\nwait 0.6\ndrag n350 n347\n"
     "down 0 n347\nmove 0 375,1150 0.3\nwait 0.5\nup 0\nwait 1\n"
     "drag n347 by:0,100",
     true},
    {24, "\"You\" dropped on the big one's raised glove commands him",
     "drag n328 by:414,0\ntap n321\ntap n323\nwait 3", true},
    {26, "the runner crosses while both animals are held",
     "down 0 n306\ndown 1 n305\ntap n303\nwait 5\nup 1\nup 0", true},
    {26, "fingers that slid off the animals and lifted hold nothing back",
     "down 0 n306\nmove 0 700,1250 0.3\nup 0\n"
     "down 0 n305\nmove 0 700,1250 0.3\nup 0\n"
     "tap n303\nwait 5",
     false},
    {39, "cards that fingers slid off are not held",
     "down 0 n202\nmove 0 700,1250 0.3\nup 0\n"
     "down 0 n203\nmove 0 700,1250 0.3\nup 0\n"
     "down 0 100,500\ndown 1 600,500\ndown 2 n204\nwait 1.5\nup 2\nup 1\nup 0",
     false},
    {39, "after a slip, three fingers on the three cards still win",
     "down 0 n202\nmove 0 700,1250 0.3\nup 0\n"
     "down 0 n202\ndown 1 n203\ndown 2 n204\nwait 1.5\nup 2\nup 1\nup 0",
     true},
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
    // With the kite and the smiley taken off the cloud, the sun is dropped where it can be seen.
    {76, "the sun dropped well onto the cloud's lower edge makes the egg",
     "drag 554,740 300,1000\ndrag 436,812 640,1120\ndrag 194,560 485,900", true},
    {76, "the sun dropped beside the cloud, clear of it, does not",
     "drag 554,740 300,1000\ndrag 436,812 640,1120\ndrag 194,560 300,600", false},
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

// The cursor is over what its tip points at: on the right edge of Last Level it is not yet on Next
// Level, however much of the arrow's picture reaches past it.
TEST(FairWins, No14sCursorClicksWhatItsTipPointsAt) {
    for (const auto& [tipX, wins] : {std::pair{350.0F, false}, std::pair{400.0F, true}}) {
        SCOPED_TRACE(tipX);
        playtest::Game game;
        game.openLevel(14);
        ui::Object& cursor = game.find("n374");  // only the rules move it, by random steps
        cursor.setPosition({tipX - 4, 600});
        game.run("tap n376\nwait 1");
        EXPECT_EQ(game.isWon(), wins);
    }
}

}  // namespace
