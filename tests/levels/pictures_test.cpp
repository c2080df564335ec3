#include <gmock/gmock.h>

#include <algorithm>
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
                 bayAt(3)}));

TEST_F(Pictures, AFallThatMeetsNothingTakesHerOutOfThePictureNotOverItsEdge) {
    game.openLevel(8);
    game.run("drag n414 500,780\nrepeat 8 tap n418\nwait 1.9");
    ASSERT_GT(game.find("n413").boundsOnRoot().end().y, sceneCard.end().y) << "she has not fallen";

    VisiblePictures canvas;
    game.level()->draw(canvas, {});

    for (const Rect& picture : canvas.seen) {
        EXPECT_TRUE(sceneCard.encloses(picture))
            << "a picture shows at " << picture.origin.x << "," << picture.origin.y << " to "
            << picture.end().x << "," << picture.end().y;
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
