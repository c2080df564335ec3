#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "levels/pictures.h"
#include "ui/text.h"

namespace pictures {
namespace {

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

// Whether the picture drawn at `upper` comes after the one drawn at `lower`, so over it, both as
// they show inside the scene card.
testing::AssertionResult isDrawnOver(ui::Component& level, Rect upper, Rect lower) {
    VisiblePictures canvas;
    level.draw(canvas, {});
    const int over = drawnAt(canvas.seen, intersection(upper, sceneCard));
    const int under = drawnAt(canvas.seen, intersection(lower, sceneCard));
    if (under >= 0 && over > under) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "drawn " << over << " and " << under << " in turn";
}

TEST_F(Pictures, TheFanWavedAtTheSmokeShowsOverItAndEachStillTakesItsOwnTouches) {
    game.openLevel(78);
    game.run("down 0 n370\nmove 0 n375");
    const Rect fan = game.find("n370").boundsOnRoot();
    const Rect smoke = game.find("n375").boundsOnRoot();
    ASSERT_TRUE(meet(fan, smoke));

    EXPECT_TRUE(isDrawnOver(*game.level(), fan, smoke));

    game.run("up 0\nwait 0.6");
    for (const char* name : {"n375", "n370", "n372", "n373"}) {
        EXPECT_TRUE(isReachable(name)) << name;
    }
}

// Two quick tries each show Mack's answer, which falls in the square that the other try took: the
// circle there covers it.
TEST_F(Pictures, MacksAnswerInASquareWithACircleLiesUnderTheCircle) {
    game.openLevel(6);
    game.run("tap n369\ntap n374");
    for (const auto& [circle, answer] : {std::pair{"n369", "n372"}, std::pair{"n374", "n371"}}) {
        SCOPED_TRACE(circle);
        ASSERT_EQ(game.find(circle).alpha(), 1);
        ASSERT_EQ(game.find(answer).alpha(), 1);
        const Rect square = game.find(circle).boundsOnRoot();
        const Rect line = game.find(answer).boundsOnRoot();
        ASSERT_TRUE(line.encloses(square));

        EXPECT_TRUE(isDrawnOver(*game.level(), square, line));
    }
}

TEST_F(Pictures, ADroppedBlanketLiesUnderTheButtonAndLeavesItWithinReach) {
    game.openLevel(85);
    game.run("drag n364 n362\nwait 0.6");
    const Rect blanket = game.find("n364").boundsOnRoot();
    const Rect sure = game.find("n362").boundsOnRoot();
    ASSERT_TRUE(meet(blanket, sure));

    EXPECT_TRUE(isDrawnOver(*game.level(), sure, blanket));
    EXPECT_TRUE(isReachable("n362"));
    game.run("tap n363\ntype 3\ntap n362\nexpect won");
}

// A piece that stays wherever it is let go, and a control that it may be let go over.
struct Drop {
    int level;
    std::string piece;
    std::string control;
    bool takesTaps = true;  // a number display and its window only show
};

std::ostream& operator<<(std::ostream& out, const Drop& drop) {
    return out << "No." << drop.level << ": " << drop.piece << " over " << drop.control;
}

std::string pointAt(Vec2 point) {
    return std::to_string(std::lround(point.x)) + "," + std::to_string(std::lround(point.y));
}

// Buttons, answer boxes and number displays, with what they say, stay in front of whatever is
// set down on them, and go on taking taps there.
TEST_F(Pictures, APieceLetGoOverAControlLiesUnderItAndLeavesItWorking) {
    const std::vector<Drop> drops{
        {8, "n414", "n417"},  // the chocolate, and the arrows
        {8, "n414", "n418"},
        {14, "n376", "n375"},  // the mouse, and the pictures of the two buttons
        {14, "n376", "n377"},
        {34, "n241", "n251"},  // a chick, and the counter
        {34, "n241", "n252"},
        {34, "n241", "n250"},
        {34, "n241", "n249"},
        {34, "n241", "n253", false},
        {34, "n241", "window", false},
        {34, "n252", "n251"},  // Clean, which can be dragged too
        {34, "n252", "n253", false},
        {34, "n252", "window", false},
        {50, "n126", "n101"},  // a fry, and the counter
        {50, "n126", "n103"},
        {50, "n126", "n104"},
        {50, "n126", "n105"},
        {50, "n126", "n106", false},
        {50, "n126", "window", false},
        {66, "n292", "n289"},  // the carrot, the arrows and Jump
        {66, "n292", "n290"},
        {66, "n292", "n295"},
        {74, "n366", "n362"},  // the stone, Sure and the answer
        {74, "n366", "n363"},
        {77, "n368", "n362"},  // a coin
        {77, "n368", "n363"},
        {85, "n364", "n362"},  // the blanket
        {85, "n364", "n363"},
        {93, "n5", "n2.n1"},  // the car, and the panel
        {93, "n5", "n2.n2"},
        {93, "n5", "n2.n4"},
        {93, "n5", "n2.n5"},
        {93, "n5", "n2.n3", false},
        {93, "n5", "window", false},
        {93, "n5", "n103"},  // a button of the level screen
    };
    for (const Drop& drop : drops) {
        SCOPED_TRACE(testing::PrintToString(drop));
        game.openLevel(drop.level);
        game.run("drag " + drop.piece + " " + drop.control + "\nwait 0.6");
        const Rect shared = intersection(boundsOf(drop.piece), boundsOf(drop.control));
        if (shared.size.x <= 0 || shared.size.y <= 0) {
            ADD_FAILURE() << "it has not been let go over it";
            continue;
        }

        const std::optional<Turns> piece = turnsOf(drop.piece);
        const std::optional<Turns> control = turnsOf(drop.control);
        if (!piece || !control) {
            ADD_FAILURE() << "one of them is not drawn";
            continue;
        }
        EXPECT_GT(control->first, piece->last) << "the piece is drawn over it";

        if (drop.takesTaps) {
            int taps = 0;
            ui::Listener& clicks = game.find(drop.control).onClick;
            clicks.add("counted", [&taps] { ++taps; });
            game.run("tap " + pointAt(shared.centre()));
            clicks.remove("counted");
            EXPECT_EQ(taps, 1) << "a tap there misses it";
        }
    }
}

// Of the points where a finger finds the piece, the one farthest out from under the control.
std::optional<Vec2> farthestReachablePoint(const ui::Object& piece, Rect control) {
    constexpr float step = 2;
    const Rect bounds = piece.boundsOnRoot();
    std::optional<Vec2> farthest;
    float farthestOut = std::numeric_limits<float>::lowest();
    for (float y = bounds.origin.y + 1; y < bounds.end().y; y += step) {
        for (float x = bounds.origin.x + 1; x < bounds.end().x; x += step) {
            const Vec2 point{x, y};
            const float out = std::max({control.origin.x - x, x - control.end().x,
                                        control.origin.y - y, y - control.end().y});
            if (out > farthestOut && playtest::Rig::lands(point, piece)) {
                farthest = point;
                farthestOut = out;
            }
        }
    }
    return farthest;
}

// The chocolate and the mouse, which their levels still need, stick out from under a button that
// they are let go over, and are picked up again by what shows. No.93's car is not needed again,
// but can lie wholly within the panel's box, and is found between its buttons.
TEST_F(Pictures, APieceLetGoUnderAControlCanBePickedUpAgain) {
    const std::vector<Drop> drops{
        {8, "n414", "n417"},  {8, "n414", "n418"}, {14, "n376", "n375"},
        {14, "n376", "n377"}, {93, "n5", "n2"},
    };
    for (const Drop& drop : drops) {
        SCOPED_TRACE(testing::PrintToString(drop));
        game.openLevel(drop.level);
        game.run("drag " + drop.piece + " " + drop.control + "\nwait 0.6");
        const ui::Object& piece = game.find(drop.piece);
        ASSERT_TRUE(meet(piece.boundsOnRoot(), boundsOf(drop.control)));
        const std::optional<Vec2> grip = farthestReachablePoint(piece, boundsOf(drop.control));
        if (!grip) {
            ADD_FAILURE() << "nothing of it can be taken hold of";
            continue;
        }

        const Vec2 before = piece.boundsOnRoot().origin;
        game.run("drag " + pointAt(*grip) + " by:0,-200");
        EXPECT_LT(piece.boundsOnRoot().origin.y, before.y - 150) << "it stays where it lay";
    }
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

// A blow that lands leaves scuffs on the floor where he took it, and nothing else: they lie under
// both fighters, on the canvas, and stay there when he walks away, so that nothing looks as if it
// were there to be picked up.
TEST_F(Pictures, ABlowThatLandsLeavesOnlyScuffsOnTheFloorUnderTheFighters) {
    game.openLevel(24);
    const ui::Object& enemy = game.find("n324");
    const ui::Object& scuffs = game.find("n322");
    game.run("repeat 9 tap n320\nwait 0.5");  // up to the big one
    VisiblePictures before;
    game.level()->draw(before, {});

    game.run("tap n323\nwait 1.2");
    EXPECT_EQ(scuffs.position(), Vec2(enemy.x(), enemy.y() + (enemy.height() / 2)));
    const Rect left = scuffs.boundsOnRoot();
    EXPECT_GT(left.end().y, 900) << "above the canvas";
    EXPECT_LT(left.end().y, 1030) << "below the canvas";
    VisiblePictures after;
    game.level()->draw(after, {});
    for (const Rect& picture : after.seen) {
        const bool wasThere = std::any_of(before.seen.begin(), before.seen.end(), [&](Rect seen) {
            return seen.origin == picture.origin && seen.size == picture.size;
        });
        EXPECT_TRUE(wasThere || picture.origin == left.origin)
            << "a picture is left at " << picture.origin.x << "," << picture.origin.y;
    }
    for (const char* fighter : {"n324.n324", "n325.n325"}) {
        EXPECT_TRUE(isDrawnOver(*game.level(), game.find(fighter).boundsOnRoot(), left)) << fighter;
    }

    // A swing at the air leaves them be, and so does the big one walking off.
    game.run("repeat 9 tap n321\ntap n323\nwait 1\ndrag n328 n324\nrepeat 5 tap n321");
    ASSERT_NE(enemy.x(), left.origin.x);
    EXPECT_EQ(scuffs.boundsOnRoot().origin, left.origin);
}

// Knocked back by the counter-strike, he comes to his senses: the fight goes on, and he must not
// look as if it were over.
TEST_F(Pictures, TheHeroStruckBackLooksHimselfAgainOnceTheBlowIsOver) {
    game.openLevel(24);
    game.run("repeat 9 tap n320\nwait 0.5");
    const ui::Component& hero = dynamic_cast<const ui::Component&>(game.find("n325"));
    const auto shownParts = [&hero] {
        std::vector<std::string> shown;
        for (int index = 0; index < hero.childCount(); ++index) {
            if (hero.childAt(index).isShown()) {
                shown.push_back(hero.childAt(index).name());
            }
        }
        return shown;
    };
    const std::vector<std::string> before = shownParts();

    game.run("repeat 3 tap n323 ; wait 0.4\nexpect sound wrong\nwait 1");
    EXPECT_EQ(shownParts(), before);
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
    EXPECT_TRUE(game.level()->transition("t5").isPlaying()) << "the race has not ended";
    game.run("up 0\nup 1");

    const ui::Object& start = game.find("n303");
    const auto shown = [&start] { return start.visible() ? start.alpha() : 0; };
    const std::vector<std::string> onThePodium{"podium", "n304", "trophy"};
    const std::vector<std::string> onTheTrack{"n305", "n306"};
    float startAlpha = shown();
    // Until the panel comes.
    for (double seconds = 0; seconds < 1.35; seconds += 1.0 / playtest::Rig::framesPerSecond) {
        game.frame();
        SCOPED_TRACE(testing::Message() << seconds << " s into the win");
        EXPECT_LE(shown(), startAlpha) << "Start comes back";
        startAlpha = shown();
        if (seconds > 0.25) {
            EXPECT_EQ(shown(), 0);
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

// Every picture that is drawn, as it shows.
struct Drawn {
    std::string picture;
    Vec2 at;
    Vec2 size;
    float alpha;

    bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Drawn& drawn) {
    return out << drawn.picture << " at " << drawn.at.x << "," << drawn.at.y << " alpha "
               << drawn.alpha;
}

class DrawnPictures final : public engine::Canvas {
public:
    std::vector<Drawn> drawn;

private:
    void drawPicture(const std::string& picture, Vec2 size, const engine::Paint& paint) override {
        const Rect at = paint.matrix.boundsOf({{}, size});
        drawn.push_back({picture, at.origin, at.size, paint.alpha});
    }
    void drawShape(const engine::Shape&, const engine::Paint&) override {}
    void drawText(const std::string&, Vec2, float, engine::Color, const engine::Paint&) override {}
    void pushClip(Rect, const engine::Matrix&) override {}
    void popClip() override {}
};

// What the level shows, but for what the piece itself shows.
std::vector<Drawn> drawnBesides(ui::Component& level, ui::Object* piece) {
    DrawnPictures all;
    level.draw(all, {});
    DrawnPictures own;
    if (piece != nullptr) {
        piece->draw(own, {});
    }
    std::vector<Drawn> rest;
    for (const Drawn& picture : all.drawn) {
        if (std::find(own.drawn.begin(), own.drawn.end(), picture) == own.drawn.end()) {
            rest.push_back(picture);
        }
    }
    return rest;
}

// A move changes the picture only where the level's rules say: the piece carried, or the piece
// that a turn of the phone brings out. Nothing else comes, goes or moves with it.
TEST_F(Pictures, AMoveChangesNothingButThePieceThatTheRulesMove) {
    const struct {
        int level;
        const char* move;
        const char* piece;  // what the move may change, if anything
    } cases[] = {
        {52, "down 0 420,515\nmove 0 500,900", "n91"},  // the saucer, carried off
        {52, "down 0 n95\nmove 0 n92", "n95"},          // the planet
        {87, "down 0 n385\nmove 0 by:0,-100 0.3", "n385"},
        {61, "turn upside-down\nwait 1.2\nturn upright", "n337"},
        {73, "turn upside-down\nwait 1\nturn upright", "n374"},
        {46, "repeat 3 drag 240,960 510,960 0.2\nwait 3", nullptr},  // rubs short of the genie
    };
    for (const auto& move : cases) {
        SCOPED_TRACE(testing::Message() << move.level << ": " << move.move);
        game.openLevel(move.level);
        game.wait(1);
        ui::Object* piece = move.piece ? &game.find(move.piece) : nullptr;
        const std::vector<Drawn> before = drawnBesides(*game.level(), piece);

        game.run(move.move);

        EXPECT_EQ(drawnBesides(*game.level(), piece), before);
        if (std::string(move.move).starts_with("down")) {
            game.run("up 0");
        }
    }
}

// The genie holds his wishes on strings; one that he takes back leaves no string hanging in the
// air.
TEST_F(Pictures, AWishTakenBackTakesItsStringWithIt) {
    game.openLevel(46);
    const Vec2 ring{158, 585};  // where the string ties on to the first card
    const auto picturesAtRing = [this, ring] {
        VisiblePictures canvas;
        game.level()->draw(canvas, {});
        return std::count_if(canvas.seen.begin(), canvas.seen.end(),
                             [ring](const Rect& picture) { return picture.contains(ring); });
    };
    const auto beforeTheGenie = picturesAtRing();

    game.run("repeat 11 drag 240,960 510,960 0.2");
    ASSERT_TRUE(game.find("n170").isShown()) << "the genie has not come";
    EXPECT_GT(picturesAtRing(), beforeTheGenie);

    game.run("tap n164\nwait 0.7");
    ASSERT_FALSE(game.find("n164").isShown());
    EXPECT_EQ(picturesAtRing(), beforeTheGenie);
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
}  // namespace pictures
