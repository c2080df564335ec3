#pragma once

#include <optional>

#include "engine/canvas.h"
#include "engine/input.h"

namespace hosts {

enum class Command { Upright, TurnLeft, TurnRight, UpsideDown, Shake, Pin, Pinch };

// The row of keys beside the stage that stands for the phone. It lives in stage coordinates.
class PhoneStrip {
public:
    enum class Side { Right, Below };
    static constexpr float thickness = 140;

    explicit PhoneStrip(bool english) : english_(english) {}

    std::optional<Command> commandAt(engine::Vec2 point) const;
    void draw(engine::Canvas& canvas, const engine::Matrix& view, bool pinning) const;

    // The pose that a command asks for, if it asks for one.
    static std::optional<engine::DeviceOrientation> poseOf(Command command);

    Side side = Side::Right;

private:
    engine::Rect boxOf(Command command) const;

    bool english_;
};

}  // namespace hosts
