#include <gmock/gmock.h>

#include <algorithm>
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

    playtest::Game game;
};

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
