// A screen at rest is still, so that it costs no battery.
#include <gmock/gmock.h>

#include "playtest/playthrough.h"
#include "ui/picture_counter.h"

namespace {

// Gives movement 6 s to die down, draws one frame, and then watches for 5 s whether another is
// needed. The frame has to come between the waits, or changes made while settling would still
// count. Movement that begins only after those 5 s goes unnoticed.
bool comesToRest(playtest::Game& game) {
    game.wait(6);
    PictureCounter::drawFrame();
    game.wait(5);
    return !engine::current().needsRedraw();
}

TEST(Stillness, EveryLevelComesToRestUnlessItsMovementIsThePuzzle) {
    // One game serves for all the levels, as they are only opened here and not played.
    playtest::Game game;
    std::vector<int> restless;
    for (const auto& walkthrough : playtest::walkthroughs()) {
        game.openLevel(walkthrough.first);
        if (!comesToRest(game)) {
            restless.push_back(walkthrough.first);
        }
    }
    // No.89 counts down.
    EXPECT_THAT(restless, testing::ElementsAre(89));
}

TEST(Stillness, EveryLevelComesToRestOnceWon) {
    std::vector<int> restless;
    for (const auto& [level, script] : playtest::walkthroughs()) {
        // A new game for each level, so that no script begins in the state another has left.
        playtest::Game game;
        game.openLevel(level);
        game.run(script);
        if (!comesToRest(game)) {
            restless.push_back(level);
        }
    }
    EXPECT_THAT(restless, testing::IsEmpty());
}

TEST(Stillness, EveryScreenComesToRest) {
    // Each way is a script run from the title page of a new game, so an empty one simply stays
    // there.
    const std::map<std::string, std::string> ways{{"title", ""},
                                                  {"list", "tap n131.n113"},
                                                  {"shop", "tap n131.n123"},
                                                  {"sign-in", "tap n131.n124"},
                                                  {"offer", "relaunch"},
                                                  {"hint", "level 1 \n tap 650,80"},
                                                  {"skip", "level 1 \n tap 462,80"},
                                                  {"replay", "level 1 \n tap 196,80"}};
    for (const auto& [screen, way] : ways) {
        playtest::Game game;
        game.run(way);
        EXPECT_TRUE(comesToRest(game)) << screen;
    }
}

}  // namespace
