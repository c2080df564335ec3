#pragma once

#include "engine/scene.h"

// A frames-per-second label over everything.
class ShowFPS final : public engine::SceneObject {
public:
    double f_UpdateInterval = 0.5;

    void start() override;
    void update() override;
    void draw(engine::Canvas& canvas, const engine::Paint& paint) override;

private:
    double f_LastInterval = 0;
    int i_Frames = 0;
    double f_Fps = 0;
};
