/*
 * Plays levels through a Shell fitted to a half-size window, with one mouse standing in for
 * fingers and for turns of the phone. The helpers find a piece in the running game, map its point
 * into the window and let time pass after each action. The tests then ask the game for the
 * outcome.
 */
#include <gmock/gmock.h>

#include "hosts/common/shell.h"
#include "playtest/game.h"

namespace {

using engine::Vec2;
using hosts::Command;

// The levels that want a phone or several fingers, won with one mouse and the strip.
class Mouse : public testing::Test {
protected:
    Mouse() {
        // Half size, with the strip on the right.
        shell.fit({{}, {445, 667}}, true);
        // Runs after each frame, so the waits in the helpers move the hand on as well as the
        // level.
        game.afterFrame = [this] { shell.hand.update(); };
    }

    Vec2 pointOn(const std::string& name) {
        return shell.view() * playtest::Rig::pointOn(game.find(name));
    }
    void clickAt(Vec2 point) {
        shell.mouseDown(point);
        game.wait(0.1);
        shell.hand.release();
        game.wait(0.1);
    }
    void click(const std::string& name) { clickAt(pointOn(name)); }
    void clickKey(Command command) {
        // Seven keys share the height of 667 in the order of the enum, each about 95 high: value 0
        // is clicked at y 48, value 1 at y 143.
        clickAt({410, (static_cast<float>(command) + 0.5F) * 667 / 7});
    }
    void pin(const std::string& name) {
        shell.mouseMove(pointOn(name));
        shell.perform(Command::Pin);
        game.wait(0.1);
    }
    void wheelOver(const std::string& name, int notches) {
        shell.mouseMove(pointOn(name));
        for (; notches > 0; --notches) {
            shell.hand.turnWheel(1);
            game.wait(0.1);
        }
        game.wait(0.6);
    }

    playtest::Game game;
    hosts::Shell shell{true};
};

TEST_F(Mouse, TheStripTurnsAndShakesThePhone) {
    // The map runs in order of level, so No.51 comes last, and the check after the loop depends on
    // the turn it leaves behind.
    for (const auto& [level, command] : std::map<int, Command>{
             {1, Command::UpsideDown}, {4, Command::Shake}, {51, Command::TurnRight}}) {
        game.openLevel(level);
        clickKey(Command::TurnLeft);
        game.run("wait 1 \n expect playing");
        clickKey(command);
        game.run("expect won \n wait 3");
    }
    // The phone has come upright by itself.
    game.run("level 51 \n wait 2 \n expect playing");
}

TEST_F(Mouse, PinnedFingersHoldAndGoWithTheirLevel) {
    const std::map<int, std::vector<std::string>> presses{{39, {"n202", "n203", "n204"}},
                                                          {68, {"n378", "n383"}},
                                                          {71, {"n378", "n383"}},
                                                          {88, {"n383", "n384"}}};
    for (const auto& [level, spots] : presses) {
        SCOPED_TRACE(level);
        game.openLevel(level);
        EXPECT_EQ(ui::stage().touches.touchCount(), 0);
        // The mouse itself presses the last spot, so the three cards of No.39 take two pins and a
        // click.
        std::for_each(spots.begin(), spots.end() - 1, [this](const auto& spot) { pin(spot); });
        click(spots.back());
        game.run("expect won");
    }
}

TEST_F(Mouse, TwoRivalsArePinnedInMidRace) {
    game.openLevel(26);
    click("n303");
    pin("n306");
    pin("n305");
    game.run("expect won");
}

TEST_F(Mouse, TheStripAlonePinsAndTips) {
    game.openLevel(43);
    // Clicking the key takes the mouse off the piece, so the pin is asked for first and the next
    // click gives its place.
    clickKey(Command::Pin);
    click("n186");
    clickKey(Command::TurnRight);
    game.run("expect won");
}

TEST_F(Mouse, TheWheelPinches) {
    game.openLevel(65);
    wheelOver("n304", 4);
    game.run("expect won");

    game.openLevel(80);
    wheelOver("n380", 8);
    game.run("drag n381 n380 \n expect won");
}

}  // namespace
