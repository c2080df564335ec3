/*
 * Checks which clips reach the simulated speaker, and that playSound adds to the count in
 * AppEnterSceneController only between StartRecord and StopRecord. The fixture takes both
 * controllers from their static instances once the game is up.
 */
#include <gtest/gtest.h>

#include "core/app_enter_scene_controller.h"
#include "core/sound_controller.h"
#include "playtest/game.h"

namespace {

using Names = std::vector<std::string>;

class Sound : public testing::Test {
protected:
    playtest::Game game;
    AppEnterSceneController& app = *AppEnterSceneController::Instance;
    soundController& sound = *soundController::instance;
};

TEST_F(Sound, AllSixPlayAndCountOnlyDuringAPlayRecord) {
    const Names names = {"wrong", "right", "win", "clickbtn", "getcoin", "catsmoke"};
    app.StartRecord();
    for (const std::string& name : names) {
        playSound(name);
    }
    EXPECT_EQ(game.speaker.clips, names);
    app.StopRecord();
    playSound("win");
    // The win after StopRecord is not counted: six, not seven.
    EXPECT_EQ(app.WrongSumCount, 6);
}

TEST_F(Sound, WhatCannotBeHeardStillCounts) {
    app.StartRecord();
    playSound("Wrong");
    ASSERT_EQ(game.log.problems.size(), 1U);
    EXPECT_NE(game.log.problems[0].find("Wrong"), std::string::npos);
    sound.soundIsOn = false;
    playSound("right");
    EXPECT_EQ(game.speaker.clips, Names{});
    // The unknown name and the muted sound count one each.
    EXPECT_EQ(app.WrongSumCount, 2);
}

TEST_F(Sound, TheFirstGroupOfANameIsPlayed) {
    sound.sound_List = {{"one", "ping"}, {"two", "ping"}};
    playSound("ping");
    EXPECT_EQ(game.speaker.clips, Names{"one"});
    // A name not found gives the size of the list, here 2.
    EXPECT_EQ(sound.FindSound("pong"), 2);
}

TEST_F(Sound, TheFirstControllerStaysInCharge) {
    engine::Engine& engine = engine::current();
    EXPECT_TRUE(engine.scene.add<soundController>(engine.audio).isDestroyed());
    // The frame lets the removal finish; instance must still be the first controller.
    game.frame();
    EXPECT_EQ(soundController::instance, &sound);
}

}  // namespace
