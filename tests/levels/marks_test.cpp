#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "levels/pictures.h"

namespace pictures {
namespace {

// Where a cross or a tick pops up tells the player what it is about: a cross covers nothing that
// might still be tried, and a tick stands on or beside what was found.
struct MarkCase {
    int level;
    std::string moves;  // until the mark has grown, and before it goes
    std::string mark;   // n116 is the cross, n117 the tick
    std::vector<Place> clearOf;
    std::optional<Place> beside{};
    std::optional<Place> on{};  // its middle lies on it
};

std::ostream& operator<<(std::ostream& out, const MarkCase& mark) {
    return out << "No." << mark.level << " " << mark.mark;
}

class Marks : public Pictures, public testing::WithParamInterface<MarkCase> {};

// A tick within this of what was found is beside it.
constexpr float besideDistance = 40;

TEST_P(Marks, PointAtWhatTheyAreAbout) {
    const MarkCase& mark = GetParam();
    game.openLevel(mark.level);
    game.run(mark.moves);
    const Rect shown = game.find(mark.mark).boundsOnRoot();
    ASSERT_GT(shown.size.x, 0) << "the mark has not popped up";
    EXPECT_TRUE(sceneCard.encloses(shown))
        << "it shows at " << shown.origin.x << "," << shown.origin.y << ", past the card's edge";

    for (const Place& place : mark.clearOf) {
        const Rect candidate = boundsOf(place);
        EXPECT_FALSE(meet(shown, candidate))
            << "it covers " << candidate.origin.x << "," << candidate.origin.y << " to "
            << candidate.end().x << "," << candidate.end().y;
    }
    if (mark.beside) {
        EXPECT_TRUE(meet(shown, grown(boundsOf(*mark.beside), besideDistance)))
            << "it shows at " << shown.origin.x << "," << shown.origin.y << ", away from it";
    }
    if (mark.on) {
        const Vec2 middle = shown.origin + shown.size * 0.5F;
        EXPECT_TRUE(boundsOf(*mark.on).contains(middle))
            << "its middle is at " << middle.x << "," << middle.y << ", off it";
    }
}

// The snowmen of No.2 are drawn into the snowfield, each 180 by 260 at its place.
Rect snowmanAt(float x, float y) {
    return {{x, y}, {180, 260}};
}

// The parking bays of No.93, numbered from the left, with the verge straight above each: a mark
// there stands for that bay.
Rect bayAt(int index) {
    constexpr float left = 60;
    constexpr float width = 126;
    return {{left + (width * static_cast<float>(index)), sceneCard.origin.y}, {width, 386}};
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Marks,
    testing::Values(
        MarkCase{2, "tap 595,840\nwait 0.6", "n117", {}, Place{"n365"}},
        MarkCase{12, "tap n386\nwait 1.1", "n117", {}, Place{"n386"}},
        MarkCase{13,
                 "drag n391 by:-40,200 0.6\nrepeat 3 tap n380\nwait 0.6",
                 "n117",
                 {Place{"n380"}, Place{"n381"}, Place{"n382"}, Place{"n383"}},
                 Place{"n387"}},
        // The crab on the beach is the same in both photos.
        MarkCase{18,
                 "tap 590,506\ndrag n353 190,793\ntap 420,985\nwait 0.6",
                 "n117",
                 {Rect{{240, 690}, {65, 55}}},
                 Place{"n359"}},
        MarkCase{19,
                 "drag n350 n347\ndrag n348 n349 0.1\ndrag n351 n347 0.1\nwait 0.8",
                 "n117",
                 {},
                 Place{"n349"}},
        MarkCase{20, "drag n342 n344\nwait 1.6", "n117", {}, Place{"n344"}},
        MarkCase{21, "drag n341 375,740\ntap n339\nwait 1", "n117", {}, Place{"n339"}},
        MarkCase{30,
                 "tap n280.n281\nwait 0.4",
                 "n280.n116",
                 {Place{"n280.n280"}, Place{"n280.n282"}},
                 Place{"n280.n281"}},
        MarkCase{30,
                 "drag 640,1150 190,1150\ntap n280.n283\nwait 0.6",
                 "n280.n117",
                 {},
                 {},
                 Place{"n280.n283"}},
        // The grateful dog as it is drawn, from its ears to its paws.
        MarkCase{33,
                 "repeat 3 drag 260,680 390,680 0.5\ndown 0 260,680\n"
                 "repeat 2 move 0 390,680 0.3 ; move 0 260,680 0.3\nup 0\nwait 1.1",
                 "n117",
                 {},
                 Rect{{150, 610}, {330, 490}}},
        // No.40: the 9 that stands where the 6 belongs.
        MarkCase{40, "tap 375,994\nwait 0.6", "n117", {}, Place{"n201"}},
        // No.43: the coins that roll out of the envelope, as they come to rest on the shelf.
        MarkCase{43,
                 "down 0 n186\nturn right\nexpect won\nup 0\nturn upright",
                 "n117",
                 {},
                 Rect{{370, 700}, {320, 180}}},
        MarkCase{46,
                 "repeat 11 drag 240,960 510,960 0.2\ntap n166\nwait 1.2\n"
                 "repeat 11 drag 240,960 510,960 0.2\ntap n172\nwait 0.7",
                 "n117",
                 {},
                 Place{"n172"}},
        // No.46, as the tick comes: by the little tree, not by the genie who is going.
        MarkCase{46,
                 "repeat 11 drag 240,960 510,960 0.2\ntap n172\nwait 0.15",
                 "n117",
                 {"n170"},
                 Place{"n172"}},
        MarkCase{49, "tap 455,990\nwait 0.6", "n117", {}, Place{"n154"}},
        // No.57: 901 g is tried just under the 50 g weight.
        MarkCase{
            57, "tap n40\nwait 0.45", "n42", {"n36", "n37", "n38", "n39", "n41"}, Place{"n40"}},
        // No.62: the dazed mole bounces off the hammer into a hole.
        MarkCase{62, "drag n334 280,680\nwait 0.9", "n117", {}, Place{"n334"}},
        // No.66: the carrot comes to the rabbit on its ledge.
        MarkCase{66, "drag n292 160,740\nwait 0.45", "n117", {}, Place{"n291"}},
        // No.67: once the ice has melted, the car drives to the far end of the road.
        MarkCase{67, "drag n389 500,520\nwait 3.55", "n117", {}, Place{"n392"}},
        // No.72: the way out is the left edge of the screen.
        MarkCase{72,
                 "repeat 6 tap n379 ; wait 0.15\nwait 0.45",
                 "n117",
                 {"n376", "n379", "n380", "n381", "n382"},
                 Place{"n378"}},
        // No.73: the coin spins out of the vase, as wide as this when it faces us.
        MarkCase{73,
                 "turn upside-down\nwait 1\nturn upright\ntap n374\nwait 0.45",
                 "n117",
                 {},
                 Rect{{296, 447}, {158, 158}}},
        // No.81: the copy slides out to the right of the present.
        MarkCase{81, "hold n378 3.6\ntap n376\nwait 1.2", "n117", {}, Place{"n378"}},
        // No.84: where the duck is drawn swimming, in a picture larger than she is.
        MarkCase{84,
                 "drag n368 420,620\nwait 0.45",
                 "n117",
                 {"n365", "n367"},
                 Rect{{285, 575}, {215, 125}}},
        // No.91: the owl wakes on its branch once the sun has set in the west.
        MarkCase{91, "drag n0 20,700\nwait 1.65", "n3", {}, Place{"n4"}},
        // No.93: the bays run 2, 4, 6, 9, 10, and the car stands in bay 9.
        MarkCase{93,
                 "repeat 8 tap n2.n1\ntap n2.n5\nwait 0.45",
                 "n3",
                 {bayAt(0), bayAt(1), bayAt(2), bayAt(3), bayAt(4)}},
        MarkCase{93,
                 "repeat 9 tap n2.n1\ntap n2.n5\nwait 1.25",
                 "n4",
                 {bayAt(0), bayAt(1), bayAt(2), bayAt(4)},
                 bayAt(3)},
        // No.97: a melon of the bottom row tried, below where the one above it overlaps.
        MarkCase{97, "tap 200,1060\nwait 0.45", "n10", {}, {}, Rect{{90, 988}, {220, 124}}}));

// Where a picture is wrong wherever it is tapped, its cross is a "no" to the whole of it: it shows
// at one place whatever was tried, and names none of the things that a player might try.
struct WholePictureCase {
    int level;
    std::vector<std::string> taps;  // each wrong, and each on something else
    std::vector<Place> candidates;
};

std::ostream& operator<<(std::ostream& out, const WholePictureCase& picture) {
    return out << "No." << picture.level;
}

class WholePicture : public Pictures, public testing::WithParamInterface<WholePictureCase> {};

// Straight above, below or level with a candidate, a cross nearer than this is about it.
constexpr float linedUpDistance = 200;

bool names(Rect cross, Rect candidate) {
    if (meet(cross, grown(candidate, besideDistance))) {
        return true;
    }
    const Vec2 middle = cross.centre();
    const bool overOrUnder = middle.x >= candidate.origin.x && middle.x < candidate.end().x;
    const bool levelWith = middle.y >= candidate.origin.y && middle.y < candidate.end().y;
    return (overOrUnder || levelWith) && meet(cross, grown(candidate, linedUpDistance));
}

TEST_P(WholePicture, HasOneCrossThatNamesNothing) {
    const WholePictureCase& picture = GetParam();
    game.openLevel(picture.level);
    std::optional<Vec2> first;
    for (const std::string& tap : picture.taps) {
        SCOPED_TRACE("tap " + tap);
        game.run("tap " + tap + "\nwait 0.45");
        const Rect shown = game.find("n116").boundsOnRoot();
        ASSERT_GT(shown.size.x, 0) << "the cross has not popped up";
        EXPECT_TRUE(sceneCard.encloses(shown)) << "it shows at " << shown.origin.x << ","
                                               << shown.origin.y << ", past the card's edge";
        const Vec2 middle = shown.centre();
        if (!first) {
            first = middle;
        }
        EXPECT_LT((middle - *first).length(), 1) << "it shows at " << middle.x << "," << middle.y
                                                 << ", not at " << first->x << "," << first->y;
        for (const Place& place : picture.candidates) {
            const Rect candidate = boundsOf(place);
            EXPECT_FALSE(names(shown, candidate))
                << "it shows at " << middle.x << "," << middle.y << ", by " << candidate.origin.x
                << "," << candidate.origin.y << " to " << candidate.end().x << ","
                << candidate.end().y;
        }
        game.run("wait 0.3");  // until it has gone again
    }
}

// The balloons of No.12, each 104 by 134 at its place.
Rect balloonAt(float x, float y) {
    return {{x, y}, {104, 134}};
}

// The animals of No.49, each 150 by 210, on the bank and upside down in the water.
Rect animalAt(int index, bool reflected) {
    return {{60 + (160 * static_cast<float>(index)), reflected ? 852.0F : 620.0F}, {150, 210}};
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WholePicture,
    testing::Values(WholePictureCase{2,
                                     {"155,760", "375,1040", "595,1030", "375,470"},
                                     {snowmanAt(65, 592), snowmanAt(285, 602), snowmanAt(505, 586),
                                      snowmanAt(65, 898), snowmanAt(285, 908),
                                      snowmanAt(505, 898)}},
                    WholePictureCase{12,
                                     {"105,590", "465,590", "375,450", "45,1185"},
                                     {balloonAt(53, 522), balloonAt(143, 412), balloonAt(233, 522),
                                      balloonAt(323, 406), balloonAt(413, 522), balloonAt(503, 412),
                                      balloonAt(593, 522)}},
                    // The dial of No.40, with every numeral on it.
                    WholePictureCase{40,
                                     {"453,700", "219,840", "531,840", "375,1140"},
                                     {Rect{{151, 614}, {448, 448}}, Place{"n201"}}},
                    WholePictureCase{49,
                                     {"135,720", "455,720", "615,950", "295,950"},
                                     {animalAt(0, false), animalAt(1, false), animalAt(2, false),
                                      animalAt(3, false), animalAt(0, true), animalAt(1, true),
                                      animalAt(2, true), animalAt(3, true)}}));

}  // namespace
}  // namespace pictures
