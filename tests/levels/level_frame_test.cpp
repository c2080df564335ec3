/*
 * Checks what the levels share: dragged pieces going home, the cross and sound of a wrong move,
 * the delay before a win, and progress shown during a hold. Each test opens a level in the
 * fixture's game, plays a timed script and compares positions, sounds or drawn pictures. The waits
 * matter, since many checks fall in the middle of an animation.
 */
#include "levels/level_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "playtest/game.h"
#include "ui/picture_counter.h"

namespace {

class LevelFrameTest : public testing::Test {
protected:
    const ui::Object& child(const std::string& name) const { return game.find(name); }

    playtest::Game game;
};

TEST_F(LevelFrameTest, EachPieceReturnsToItsOwnPlaceWhenASecondFingerTakesAnother) {
    const struct {
        int level;
        std::string first, second;
    } cases[] = {{1, "n371", "n370"},  {4, "n383", "n385"},  {15, "n365", "n364"},
                 {19, "n350", "n348"}, {31, "n269", "n276"}, {69, "n399", "n407"},
                 {78, "n372", "n373"}, {84, "n368", "n365"}};

    for (const auto& pieces : cases) {
        SCOPED_TRACE(pieces.level);
        game.openLevel(pieces.level);
        setMultiTouch(true);
        const Vec2 firstHome = child(pieces.first).position();
        const Vec2 secondHome = child(pieces.second).position();

        game.run("down 0 " + pieces.first + "\nmove 0 by:0,80");
        // Without this, a piece that never moved would pass the check for its return.
        ASSERT_NE(child(pieces.first).position(), firstHome);
        game.run("down 1 " + pieces.second + "\nmove 1 by:0,80");
        ASSERT_NE(child(pieces.second).position(), secondHome);
        game.run("up 0\nup 1\nwait 0.6");

        EXPECT_EQ(child(pieces.first).position(), firstHome);
        EXPECT_EQ(child(pieces.second).position(), secondHome);
    }
}

TEST_F(LevelFrameTest, APieceCaughtOnItsWayBackKeepsItsHome) {
    game.openLevel(1);
    const Vec2 home = child("n371").position();

    // The second drag catches the piece 0.2 s into its way back. Were home taken from where it was
    // caught, it would end up somewhere else.
    game.run("drag n371 by:0,-200\nwait 0.2\ndrag n371 by:-200,0 0.1\nwait 0.6");

    EXPECT_EQ(child("n371").position(), home);
}

TEST_F(LevelFrameTest, AMissedDropCaughtOnItsWayBackStillGetsItsCross) {
    // The cheese of No.15 and the pebble of No.84 are wrong to drop anywhere, once home again.
    const struct {
        int level;
        std::string piece;
    } cases[] = {{15, "n369"}, {84, "n365"}};

    for (const auto& decoy : cases) {
        SCOPED_TRACE(decoy.level);
        game.openLevel(decoy.level);

        // The finger is still down when the cross is checked, so the first drop must be judged
        // although its piece never got home.
        game.run("drag " + decoy.piece + " by:0,-200\nwait 0.2\n" +  // on its way back
                 "down 0 " + decoy.piece + "\nmove 0 by:0,-100\nwait 0.4");
        EXPECT_EQ(game.newPlaysOf("wrong"), 1);
        EXPECT_GT(child("n116").scale().x, 0);

        game.run("up 0\nwait 1.2");
        // The count starts afresh each time it is asked for, so this is one more sound, not the
        // same one again.
        EXPECT_EQ(game.newPlaysOf("wrong"), 1);  // and the drop that follows gets its own
    }
}

TEST_F(LevelFrameTest, EveryWrongTapSoundsAndTheCrossGoesAfterTheLast) {
    game.openLevel(1);

    // The taps come faster than the cross goes, so each must sound while the cross of the one
    // before still shows.
    game.run("repeat 3 tap n371 ; wait 0.1");
    EXPECT_EQ(game.newPlaysOf("wrong"), 3);
    EXPECT_GT(child("n116").scale().x, 0);

    game.wait(0.5);
    EXPECT_EQ(child("n116").scale().x, 0);
}

TEST_F(LevelFrameTest, AWinSoundsAfterItsTickAndAQuickWinBefore) {
    game.openLevel(2);
    // Still silent and unwon at 0.4 s, then both sounded and won by 0.55 s.
    game.run("tap n365\nwait 0.4\nexpect no-sound right\nexpect playing\nwait 0.15");
    EXPECT_EQ(game.newPlaysOf("right"), 1);
    EXPECT_TRUE(game.isWon());

    game.openLevel(12);
    game.run("tap n386\nexpect sound right\nwait 0.9\nexpect playing\nwait 0.15");
    // The script's expect has already used up the sound heard at the tap, so a second one at the
    // win would show here.
    EXPECT_EQ(game.newPlaysOf("right"), 0);
    EXPECT_TRUE(game.isWon());
}

TEST_F(LevelFrameTest, AWheelCaughtOnTheTrophyInMidSpinIsNotWrongAfterwards) {
    game.openLevel(29);

    game.run("tap n282\ntap n283\nwait 4");

    EXPECT_TRUE(game.isWon());
    EXPECT_EQ(game.newPlaysOf("wrong"), 0);
}

TEST_F(LevelFrameTest, OnlyHoldingTheRightThingShowsProgress) {
    game.openLevel(42);
    // Progress is looked for as extra pictures in a frame, against the number drawn with no finger
    // down.
    const int atRest = PictureCounter::drawFrame();

    game.run("down 0 n190\nwait 0.9");
    EXPECT_EQ(PictureCounter::drawFrame(), atRest);
    game.run("up 0\nwait 2\ndown 0 n192\nwait 0.9");
    EXPECT_GT(PictureCounter::drawFrame(), atRest);
    game.run("up 0\nwait 2");
    EXPECT_EQ(PictureCounter::drawFrame(), atRest);
}

}  // namespace
