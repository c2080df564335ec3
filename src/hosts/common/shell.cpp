/*
 * Stands between a host and the running game. fit works out view_, and each press, touch or move
 * is taken back through its inverse to stage coordinates, so fit has to come first. A press is
 * offered to the strip before the stage, and commands become a pose, a shake or a pin. Drawing
 * goes from the game through the fingers to the strip.
 */
#include "hosts/common/shell.h"

#include <algorithm>

#include "engine/engine.h"
#include "ui/stage.h"

namespace hosts {
namespace {

using engine::DeviceOrientation;
using engine::Vec2;

// Nobody keeps holding a phone upside down, and a forgotten pose would solve a later level.
constexpr double turnedSeconds = 3;
constexpr double joltSeconds = 0.05;

float scaleToFit(Vec2 content, Vec2 room) {
    return std::min(room.x / content.x, room.y / content.y);
}

bool isOnStage(Vec2 point) {
    return engine::Rect{{}, ui::stageSize}.contains(point);
}

}  // namespace

void Shell::fit(engine::Rect area, bool showsStrip) {
    showsStrip_ = showsStrip;
    const float strip = showsStrip ? PhoneStrip::thickness : 0;
    const Vec2 wide = ui::stageSize + Vec2{strip, 0};
    const Vec2 tall = ui::stageSize + Vec2{0, strip};
    // Tries the strip on both sides and takes the larger scale, the right on a tie. A stage of 700
    // by 1400 in an area of 840 by 1400 fits at 1 with the strip on the right, but only at about
    // 0.91 with it below.
    const bool goesRight = scaleToFit(wide, area.size) >= scaleToFit(tall, area.size);
    strip_.side = goesRight ? PhoneStrip::Side::Right : PhoneStrip::Side::Below;

    const Vec2 content = goesRight ? wide : tall;
    const float scale = scaleToFit(content, area.size);
    const Vec2 corner = area.centre() - content * (scale / 2);
    view_ = {scale, 0, 0, scale, std::round(corner.x), std::round(corner.y)};
    engine::current().requestRedraw();
}

void Shell::mouseDown(Vec2 point) {
    // A point that is neither on a key nor on the stage does nothing.
    if (!pressStrip(toStage(point)) && isOnStage(toStage(point))) {
        hand.press(toStage(point));
    }
}

void Shell::touchDown(int pointer, Vec2 point) {
    if (!pressStrip(toStage(point)) && isOnStage(toStage(point))) {
        engine::current().input.press(pointer, toStage(point));
    }
}

void Shell::touchMove(int pointer, Vec2 point) const {
    engine::current().input.move(pointer, toStage(point));
}

void Shell::perform(Command command) {
    if (const auto pose = PhoneStrip::poseOf(command)) {
        turn(*pose);
    } else if (command == Command::Shake) {
        shake();
    } else if (command == Command::Pin) {
        hand.pin();
    }
}

void Shell::loseFocus() {
    hand.liftAll();
    // The hand has cleared its own record by now; this also ends the touches, which it does not
    // know about.
    engine::current().input.cancelAll();
}

void Shell::frame() {
    engine::current().frame();
    // Comes after the game's frame, so a pin whose target died in that frame is lifted at once.
    hand.update();
}

void Shell::draw(engine::Canvas& canvas) const {
    engine::current().draw(canvas, view_);
    hand.draw(canvas, view_);
    if (showsStrip_) {
        strip_.draw(canvas, view_, hand.isPinning());
    }
}

bool Shell::pressStrip(Vec2 point) {
    const auto command = showsStrip_ ? strip_.commandAt(point) : std::nullopt;
    // The mouse is on the strip here, so a pin at its place would miss the stage. The next press
    // is pinned instead.
    if (command == Command::Pin) {
        hand.togglePinning();
    } else if (command) {
        perform(*command);
    }
    return command.has_value();
}

void Shell::turn(DeviceOrientation pose) {
    engine::current().input.hold(pose);
    engine::current().requestRedraw();
    // Without this, an earlier countdown would cut the new pose short. The turn back to Portrait
    // starts no countdown, so the chain ends there.
    turningBack_.kill();
    if (pose != DeviceOrientation::Portrait) {
        turningBack_ =
            engine::after(turnedSeconds, {}, [this] { turn(DeviceOrientation::Portrait); });
    }
}

void Shell::shake() {
    engine::Input& input = engine::current().input;
    shaking_.kill();
    shaking_ = engine::current().sequences.start();
    // Eight jolts of 0.05 seconds make a shake of 0.4 seconds.
    for (const float jolt : {2.5F, -2.5F, 2.5F, -2.5F, 2.5F, -2.5F, 2.5F, -2.5F}) {
        shaking_.appendCallback([&input, jolt] { input.acceleration.y = jolt; })
            .appendInterval(joltSeconds);
    }
    // The orientation is read when the shake ends, so a turn made meanwhile is kept.
    shaking_.appendCallback([&input] { input.hold(input.orientation); });
}

}  // namespace hosts
