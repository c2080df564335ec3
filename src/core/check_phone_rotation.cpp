/*
 * Watches the phone's pose and shaking, frame by frame, and calls PhoneRotationDle when an armed
 * check is met. A check is armed by setting its flag; meeting it clears the flag, so each arming
 * fires at most once.
 */
#include "core/check_phone_rotation.h"

#include <cmath>

#include "engine/engine.h"

namespace {

constexpr float joltInG = 2;
constexpr int joltsPerShake = 4;

}  // namespace

CheckPhoneRotation::~CheckPhoneRotation() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void CheckPhoneRotation::Init() {
    IsNeedCheckLandscapeLeft = false;
    IsNeedCheckPortraitup = false;
    IsYaoyiyao = false;
}

void CheckPhoneRotation::start() {
    Instance = this;
    engine::current().screenOrientation = engine::ScreenOrientation::Portrait;
}

void CheckPhoneRotation::update() {
    checkPose(IsNeedCheckLandscapeLeft, engine::DeviceOrientation::LandscapeRight);
    checkPose(IsNeedCheckPortraitup, engine::DeviceOrientation::PortraitUpsideDown);
    if (IsYaoyiyao) {
        checkShake();
    }
}

void CheckPhoneRotation::checkPose(bool& armed, engine::DeviceOrientation pose) {
    if (armed && engine::current().input.orientation == pose) {
        fire(armed);
    }
}

void CheckPhoneRotation::checkShake() {
    const float y = engine::current().input.acceleration.y;
    // A jolt is a change of more than 2 since the last frame: from -1 to 1.5 counts, from -1 to 1
    // does not. Calm frames in between leave the count alone, and the fourth jolt fires.
    if (std::abs(y - oldPos) > joltInG && ++YaoCount >= joltsPerShake) {
        YaoCount = 0;
        fire(IsYaoyiyao);
    }
    oldPos = y;
}

void CheckPhoneRotation::fire(bool& armed) {
    // Cleared before the callback, so that the callback can arm the same check again.
    armed = false;
    // A copy, since the callback may arm a new check with another callback.
    if (const CheckPhoneRotationDle callback = PhoneRotationDle) {
        callback();
    }
}
