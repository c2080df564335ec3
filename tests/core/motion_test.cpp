/*
 * Drives CheckPhoneRotation through a simulated game and counts how often its callback runs. The
 * fixture points the callback at calls; a test then arms a check by its flag and feeds in poses or
 * acceleration readings frame by frame. Pose checks and the shake share this one callback.
 */
#include <gtest/gtest.h>

#include "core/check_phone_rotation.h"
#include "playtest/game.h"

namespace {

using Pose = engine::DeviceOrientation;

class Motion : public testing::Test {
protected:
    Motion() {
        watcher.PhoneRotationDle = [this] { ++calls; };
    }

    void hold(Pose pose) {
        game.turn(pose);
        game.wait(0.1);
    }

    // One reading a frame.
    void feel(std::initializer_list<float> readings) {
        for (const float y : readings) {
            engine::current().input.acceleration.y = y;
            game.frame();
        }
    }

    playtest::Game game;
    CheckPhoneRotation& watcher = *CheckPhoneRotation::Instance;
    int calls = 0;
};

TEST_F(Motion, EachPoseCheckFiresOnceAndOnlyForItsPose) {
    // The pose that sets this check off is LandscapeRight; LandscapeLeft leaves calls at 0.
    watcher.IsNeedCheckLandscapeLeft = true;
    hold(Pose::LandscapeLeft);
    hold(Pose::PortraitUpsideDown);
    EXPECT_EQ(calls, 0);
    hold(Pose::LandscapeRight);
    EXPECT_EQ(calls, 1);

    watcher.IsNeedCheckPortraitup = true;
    hold(Pose::FaceDown);
    EXPECT_EQ(calls, 1);
    hold(Pose::PortraitUpsideDown);
    EXPECT_EQ(calls, 2);
}

TEST_F(Motion, AShakeIsFourJoltsOfMoreThanTwo) {
    watcher.IsYaoyiyao = true;
    // Jumps of exactly 2 do not count. 0 to 2.5, back to 0 and up to 2.5 again make three; the 0
    // fed next is the fourth and fires.
    feel({0, 2, 0, 2, 0, 2.5, 0, 0, 2.5});
    EXPECT_EQ(calls, 0);
    feel({0});
    EXPECT_EQ(calls, 1);
    feel({3, 0, 3, 0, 3});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(watcher.YaoCount, 0);
}

TEST_F(Motion, InitDisarmsButKeepsTheJolts) {
    watcher.IsYaoyiyao = watcher.IsNeedCheckPortraitup = watcher.IsNeedCheckLandscapeLeft = true;
    feel({3, 0});
    watcher.Init();
    feel({3, 0, 3, 0});
    hold(Pose::PortraitUpsideDown);
    hold(Pose::LandscapeRight);
    EXPECT_EQ(calls, 0);

    watcher.IsYaoyiyao = true;
    // Two jolts from before Init plus these two make the four.
    feel({3, 0});
    EXPECT_EQ(calls, 1);
}

TEST_F(Motion, TheCallbackMayBeMissingOrArmAgain) {
    watcher.PhoneRotationDle = [this] {
        watcher.PhoneRotationDle = nullptr;
        watcher.IsNeedCheckPortraitup = true;
        ++calls;
    };
    watcher.IsNeedCheckPortraitup = true;
    engine::current().input.orientation = Pose::PortraitUpsideDown;
    game.frame();
    EXPECT_TRUE(watcher.IsNeedCheckPortraitup);
    // The pose still holds, so the check armed again is used up here, with no callback to run.
    game.frame();
    EXPECT_FALSE(watcher.IsNeedCheckPortraitup);
    EXPECT_EQ(calls, 1);
}

}  // namespace
