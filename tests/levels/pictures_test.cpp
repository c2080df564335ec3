#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/canvas.h"
#include "playtest/game.h"
#include "ui/stage.h"
#include "ui/text.h"

namespace {

using engine::Rect;
using engine::Vec2;

const Rect sceneCard{{30, 390}, {690, 810}};

Rect intersection(Rect one, Rect other) {
    const Vec2 low{std::max(one.origin.x, other.origin.x), std::max(one.origin.y, other.origin.y)};
    const Vec2 high{std::min(one.end().x, other.end().x), std::min(one.end().y, other.end().y)};
    return {low, {std::max(high.x - low.x, 0.0F), std::max(high.y - low.y, 0.0F)}};
}

// Where the pictures that are drawn can be seen, once they are cut off wherever drawing is clipped.
class VisiblePictures final : public engine::Canvas {
public:
    std::vector<Rect> seen;

private:
    void drawPicture(const std::string&, Vec2 size, const engine::Paint& paint) override {
        Rect shown = paint.matrix.boundsOf({{}, size});
        for (const Rect& clip : clips_) {
            shown = intersection(shown, clip);
        }
        if (shown.size.x > 0 && shown.size.y > 0) {
            seen.push_back(shown);
        }
    }
    void drawShape(const engine::Shape&, const engine::Paint&) override {}
    void drawText(const std::string&, Vec2, float, engine::Color, const engine::Paint&) override {}
    void pushClip(Rect box, const engine::Matrix& matrix) override {
        clips_.push_back(matrix.boundsOf(box));
    }
    void popClip() override { clips_.pop_back(); }

    std::vector<Rect> clips_;
};

// A piece by its name or dotted path, or a place in a picture that is no piece of its own.
using Place = std::variant<std::string, Rect>;

bool meet(Rect one, Rect other) {
    const Rect shared = intersection(one, other);
    return shared.size.x > 0 && shared.size.y > 0;
}

Rect grown(Rect rect, float by) {
    return {rect.origin - Vec2{by, by}, rect.size + Vec2{2 * by, 2 * by}};
}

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

// What the levels show stays inside their pictures, and agrees with where their pieces are.
class Pictures : public testing::Test {
protected:
    // Whatever is drawn over the middle of the piece, it is the piece that a finger there finds.
    bool isReachable(const std::string& name) const {
        const ui::Object& piece = game.find(name);
        for (const ui::Object* hit = ui::root().hitTest(piece.boundsOnRoot().centre());
             hit != nullptr; hit = hit->parent()) {
            if (hit == &piece) {
                return true;
            }
        }
        return false;
    }

    // Each is drawn inside the scene card, clear of the others.
    void expectApart(const std::vector<std::string>& names) const {
        for (std::size_t one = 0; one < names.size(); ++one) {
            SCOPED_TRACE(names[one]);
            EXPECT_TRUE(sceneCard.encloses(game.find(names[one]).boundsOnRoot()));
            for (std::size_t other = one + 1; other < names.size(); ++other) {
                const Rect shared = intersection(game.find(names[one]).boundsOnRoot(),
                                                 game.find(names[other]).boundsOnRoot());
                EXPECT_TRUE(shared.size.x == 0 || shared.size.y == 0) << "and " << names[other];
            }
        }
    }

    Rect boundsOf(const Place& place) const {
        const auto* name = std::get_if<std::string>(&place);
        return name ? game.find(*name).boundsOnRoot() : std::get<Rect>(place);
    }

    playtest::Game game;
};

class Marks : public Pictures, public testing::WithParamInterface<MarkCase> {};

// A tick within this of what was found is beside it.
constexpr float besideDistance = 40;

TEST_P(Marks, PointAtWhatTheyAreAbout) {
    const MarkCase& mark = GetParam();
    game.openLevel(mark.level);
    game.run(mark.moves);
    const Rect shown = game.find(mark.mark).boundsOnRoot();
    ASSERT_GT(shown.size.x, 0) << "the mark has not popped up";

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
        MarkCase{2,
                 "tap 120,700\nwait 0.4",
                 "n116",
                 {snowmanAt(65, 592), snowmanAt(285, 602), snowmanAt(505, 586), snowmanAt(65, 898),
                  snowmanAt(285, 908), snowmanAt(505, 898)}},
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
        MarkCase{46,
                 "repeat 11 drag 240,960 510,960 0.2\ntap n166\nwait 1.2\n"
                 "repeat 11 drag 240,960 510,960 0.2\ntap n172\nwait 0.7",
                 "n117",
                 {},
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

// A piece that the rules move past the scene card's edge goes out of the picture rather than over
// its frame.
struct LeavingCase {
    int level;
    std::string moves;  // until the piece is partly past the edge
    std::string piece;
};

std::ostream& operator<<(std::ostream& out, const LeavingCase& leaving) {
    return out << "No." << leaving.level << " " << leaving.piece;
}

class Leaving : public Pictures, public testing::WithParamInterface<LeavingCase> {};

TEST_P(Leaving, PiecesGoOutOfThePictureNotOverItsFrame) {
    const LeavingCase& leaving = GetParam();
    game.openLevel(leaving.level);
    game.run(leaving.moves);
    ASSERT_FALSE(sceneCard.encloses(game.find(leaving.piece).boundsOnRoot()))
        << "it has not reached the edge";

    VisiblePictures canvas;
    game.level()->draw(canvas, {});

    for (const Rect& picture : canvas.seen) {
        EXPECT_TRUE(sceneCard.encloses(picture))
            << "a picture shows at " << picture.origin.x << "," << picture.origin.y << " to "
            << picture.end().x << "," << picture.end().y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, Leaving,
    testing::Values(
        // a fall that meets nothing
        LeavingCase{8, "drag n414 500,780\nrepeat 8 tap n418\nwait 1.9", "n413"},
        // the loose balloon flies off
        LeavingCase{12, "tap 555,470\nwait 0.9", "loose"},
        // she hops for joy under her balloons
        LeavingCase{20, "drag n342 n344\nwait 0.75", "n344.n344"},
        // the rabbit falls into the river, and walks off the near ledge
        LeavingCase{28, "repeat 4 tap n289 ; wait 0.12", "n291"},
        LeavingCase{28, "repeat 10 tap n290 ; wait 0.12", "n291"},
        LeavingCase{66, "repeat 6 tap n289 ; wait 0.12", "n291"},
        // the envelope slides off the shelf when the phone is turned without a finger on it
        LeavingCase{43, "turn right\nwait 0.5", "n186"},
        // the blanket dropped on the Sure button, by the bottom corner
        LeavingCase{85, "drag n364 n362\nwait 0.6", "n364"},
        // the little hearts burst about the steak, which lies by the edge
        LeavingCase{82, "drag n369 n370\nwait 1", "n370.littleHearts"},
        // the finale's confetti falls from above
        LeavingCase{100, "tap nXigua\nwait 2.4", "nApple.n143"}));

// Where a drawn picture lies in the order of drawing, or -1 when none is drawn just there.
int drawnAt(const std::vector<Rect>& seen, Rect where) {
    const auto same = [where](Rect picture) {
        return std::abs(picture.origin.x - where.origin.x) < 0.5F &&
               std::abs(picture.origin.y - where.origin.y) < 0.5F &&
               std::abs(picture.size.x - where.size.x) < 0.5F &&
               std::abs(picture.size.y - where.size.y) < 0.5F;
    };
    const auto found = std::find_if(seen.begin(), seen.end(), same);
    return found == seen.end() ? -1 : static_cast<int>(found - seen.begin());
}

TEST_F(Pictures, TheFanWavedAtTheSmokeShowsOverItAndEachStillTakesItsOwnTouches) {
    game.openLevel(78);
    game.run("down 0 n370\nmove 0 n375");
    const Rect fan = game.find("n370").boundsOnRoot();
    const Rect smoke = game.find("n375").boundsOnRoot();
    ASSERT_TRUE(meet(fan, smoke));

    VisiblePictures canvas;
    game.level()->draw(canvas, {});
    ASSERT_GE(drawnAt(canvas.seen, smoke), 0);
    EXPECT_GT(drawnAt(canvas.seen, fan), drawnAt(canvas.seen, smoke));

    game.run("up 0\nwait 0.6");
    for (const char* name : {"n375", "n370", "n372", "n373"}) {
        EXPECT_TRUE(isReachable(name)) << name;
    }
}

TEST_F(Pictures, ADroppedBlanketLiesUnderTheButtonAndLeavesItWithinReach) {
    game.openLevel(85);
    game.run("drag n364 n362\nwait 0.6");
    const Rect blanket = game.find("n364").boundsOnRoot();
    const Rect sure = game.find("n362").boundsOnRoot();
    ASSERT_TRUE(meet(blanket, sure));

    VisiblePictures canvas;
    game.level()->draw(canvas, {});
    EXPECT_GT(drawnAt(canvas.seen, sure), drawnAt(canvas.seen, blanket));
    EXPECT_TRUE(isReachable("n362"));
    game.run("tap n363\ntype 3\ntap n362\nexpect won");
}

// Where a piece stays where it is dropped, the picture's edge cuts off only the sides and the
// bottom: one dropped up among the words is still there to pick up.
TEST_F(Pictures, APieceThatStaysWhereDroppedCanBeFetchedFromAboveThePicture) {
    for (const auto& [level, piece] : {std::pair{66, "n292"}, std::pair{82, "n369"}}) {
        SCOPED_TRACE(level);
        game.openLevel(level);
        game.run(std::string("drag ") + piece + " 375,250\nwait 0.6");
        ASSERT_LT(game.find(piece).boundsOnRoot().end().y, sceneCard.origin.y);
        EXPECT_TRUE(isReachable(piece));
    }
}

TEST_F(Pictures, TheEggThatIsSlidAsideComesToRestOnTheOutlineInTheEmptyNest) {
    game.openLevel(56);
    game.run("drag n46 by:60,0\ntap n52\nexpect won\nwait 0.5");

    const ui::Object* outline = game.level()->findChild("ghost");
    ASSERT_NE(outline, nullptr) << "the empty nest shows no outline";
    EXPECT_EQ(game.find("n46").boundsOnRoot().origin, outline->boundsOnRoot().origin);
    EXPECT_EQ(game.find("n46").boundsOnRoot().size, outline->boundsOnRoot().size);
}

// What a punch shows at the hit is gone once it is over, so that nothing is left that looks as if
// it were there to be found.
TEST_F(Pictures, APunchThatLandsLeavesNothingBehindInThePicture) {
    game.openLevel(24);
    game.run("repeat 9 tap n320\nwait 0.5");  // up to the big one
    VisiblePictures before;
    game.level()->draw(before, {});

    game.run("tap n323\nwait 0.4");
    VisiblePictures during;
    game.level()->draw(during, {});
    ASSERT_GT(during.seen.size(), before.seen.size()) << "the punch has not landed";

    game.run("wait 1");
    VisiblePictures after;
    game.level()->draw(after, {});
    for (const Rect& picture : after.seen) {
        EXPECT_TRUE(std::any_of(before.seen.begin(), before.seen.end(),
                                [&](const Rect& seen) {
                                    return seen.origin == picture.origin &&
                                           seen.size == picture.size;
                                }))
            << "a picture is left at " << picture.origin.x << "," << picture.origin.y;
    }
}

// Let go as he wins, the horse and the dog still run; on his podium he stays clear of them.
TEST_F(Pictures, OnceTheTortoiseHasWonStartStaysAwayAndTheOthersRunPastClearOfHisPodium) {
    game.openLevel(26);
    game.run("down 0 n306\ndown 1 n305\ntap n303");
    const ui::Object& tortoise = game.find("n304");
    for (int frame = 0; frame < 6 * playtest::Rig::framesPerSecond && tortoise.x() <= 500;
         ++frame) {
        game.frame();
    }
    ASSERT_GT(tortoise.x(), 500) << "he has not crossed the line";
    game.run("up 0\nup 1");

    const ui::Object& start = game.find("n303");
    const std::vector<std::string> onThePodium{"podium", "n304", "trophy"};
    const std::vector<std::string> onTheTrack{"n305", "n306"};
    float startAlpha = start.alpha();
    // Until the panel comes.
    for (double seconds = 0; seconds < 1.35; seconds += 1.0 / playtest::Rig::framesPerSecond) {
        game.frame();
        SCOPED_TRACE(testing::Message() << seconds << " s into the win");
        EXPECT_LE(start.alpha(), startAlpha) << "Start comes back";
        startAlpha = start.alpha();
        if (seconds > 0.25) {
            EXPECT_EQ(start.alpha(), 0);
        }
        if (seconds > 0.7) {  // he and the cup have come to the podium
            expectApart(onTheTrack);
            expectApart({"n304", "trophy"});
            for (const std::string& standing : onThePodium) {
                for (const std::string& running : onTheTrack) {
                    EXPECT_FALSE(
                        meet(game.find(standing).boundsOnRoot(), game.find(running).boundsOnRoot()))
                        << standing << " and " << running;
                }
            }
        }
        if (HasFailure()) {
            break;
        }
    }
}

TEST_F(Pictures, TheDollsStandApartAndTheSmallOneCanBeReachedOnceSheIsOut) {
    game.openLevel(87);
    expectApart({"n385", "n387", "n388"});
    EXPECT_TRUE(isReachable("n385") && isReachable("n387") && isReachable("n388"));

    game.run("down 0 n385\nmove 0 by:0,-120 0.6\nmove 0 by:0,120 0.6\nup 0\nwait 0.6");
    ASSERT_TRUE(game.find("n386").isShown());
    EXPECT_TRUE(isReachable("n386"));

    game.run("tap n386\nexpect won\nwait 0.6");  // the pay-off lines them up, smallest last
    expectApart({"n385", "n387", "n388", "n386"});
}

// Her rattle marks are the one clue to which doll to shake, so they do not stay where she stood.
TEST_F(Pictures, TheRattleMarksComeBackBesideTheDollWhereverSheIsSetDownUntilTheSmallOneIsOut) {
    game.openLevel(87);
    const ui::Object& doll = game.find("n385");
    const ui::Object& marks = game.find("toAndFro");
    const Vec2 stoodAt = doll.boundsOnRoot().origin;
    const Vec2 beside = marks.boundsOnRoot().origin - stoodAt;

    game.run("drag n385 by:-20,160 0.2\nwait 0.3");
    ASSERT_GT(doll.boundsOnRoot().origin.y, stoodAt.y + 100) << "she has not been moved";
    ASSERT_FALSE(game.find("n386").isShown()) << "the small doll is out already";
    EXPECT_TRUE(marks.isShownOnStage());
    EXPECT_EQ(marks.alpha(), 1);
    const Vec2 nowBeside = marks.boundsOnRoot().origin - doll.boundsOnRoot().origin;
    EXPECT_NEAR(nowBeside.x, beside.x, 1);
    EXPECT_NEAR(nowBeside.y, beside.y, 1);

    game.run("down 0 n385\nrepeat 3 move 0 by:60,0 ; move 0 by:-60,0\nup 0\nwait 0.6");
    ASSERT_TRUE(game.find("n386").isShown()) << "the small doll is not out";
    EXPECT_EQ(marks.alpha(), 0);
}

TEST_F(Pictures, HoweverLongTheCodeGrowsItsDisplayShowsItsLatestDigitsReadablyWithin) {
    game.openLevel(55);
    game.run("repeat 40 tap n57\ntap n65\ntap n62\ntap n61");
    auto& display = dynamic_cast<ui::Text&>(game.find("n69"));
    EXPECT_EQ(display.text(), std::string(40, '1') + "965");

    const ui::TextLayout& shown = display.layout();
    EXPECT_FALSE(shown.overflows);
    EXPECT_GE(shown.fontSize, 32);
    ASSERT_EQ(shown.lines.size(), 1U);
    EXPECT_LE(shown.lines[0].width, display.width());
    EXPECT_THAT(shown.lines[0].text, testing::EndsWith("11965"));

    game.run("tap n68\nexpect sound wrong");  // all of it is still the entry
}

}  // namespace
