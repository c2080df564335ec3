#pragma once

#include "engine/input.h"
#include "engine/scene.h"

using CheckPhoneRotationDle = engine::Action;

// Watches the phone's pose and shaking. A level sets the callback (guarded by its owner) and arms
// one flag; when the check is met the flag is cleared and the callback runs once.
class CheckPhoneRotation final : public engine::SceneObject {
public:
    static inline CheckPhoneRotation* Instance = nullptr;

    ~CheckPhoneRotation() override;

    // Disarms all three checks. The callback and the jolts counted so far stay.
    void Init();

    void start() override;
    void update() override;

    bool IsNeedCheckLandscapeLeft = false;  // despite its name, waits for LandscapeRight
    bool IsNeedCheckPortraitup = false;     // waits for upside down
    CheckPhoneRotationDle PhoneRotationDle;
    bool IsYaoyiyao = false;  // waits for a shake
    int YaoCount = 0;         // its jolts so far

private:
    void checkPose(bool& armed, engine::DeviceOrientation pose);
    void checkShake();
    void fire(bool& armed);

    float oldPos = 0;
};
