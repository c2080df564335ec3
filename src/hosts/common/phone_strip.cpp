/*
 * Draws the strip of phone keys and tells which command lies under a point. The table supplies
 * labels and tilts, and boxOf alone decides where a command's key is, so draw and commandAt agree.
 * A key is lit from the engine's current orientation, or from the pinning flag handed to draw, so
 * the strip keeps no record of presses.
 */
#include "hosts/common/phone_strip.h"

#include <array>

#include "engine/engine.h"
#include "ui/stage.h"

namespace hosts {
namespace {

using engine::Canvas;
using engine::Color;
using engine::DeviceOrientation;
using engine::Matrix;
using engine::Paint;
using engine::Rect;
using engine::Vec2;

constexpr Color plate = Color::rgb(0x4A3D6B);
constexpr Color litPlate = Color::rgb(0x6B4FBB);
constexpr Color paper = Color::rgb(0xFFF8EA);
constexpr Color sun = Color::rgb(0xFFC83D);

struct Key {
    Command command;
    const char* english;
    const char* chinese;
    const char* englishKey;
    const char* chineseKey;
    float tilt;  // of the phone drawn on it
};

// Needs one entry for each Command: boxOf divides the strip by the number of entries but places a
// key by its enum value.
constexpr std::array keys{
    Key{Command::Upright, "Upright", "竖直", "↑", "↑", 0},
    Key{Command::TurnLeft, "Left", "左转", "←", "←", -90},
    Key{Command::TurnRight, "Right", "右转", "→", "→", 90},
    Key{Command::UpsideDown, "Flip", "倒转", "↓", "↓", 180},
    Key{Command::Shake, "Shake", "摇一摇", "S", "S", 18},
    Key{Command::Pin, "Pin finger", "按住不放", "P", "P", 0},
    Key{Command::Pinch, "Pinch", "双指缩放", "wheel", "滚轮", 0},
};

void drawDot(Canvas& canvas, const Paint& paint, Vec2 centre, float radius, Color color) {
    canvas.drawShape({{centre - Vec2{radius, radius}, Vec2{radius, radius} * 2}, color, 0, true},
                     paint);
}

// About the origin.
void drawIcon(Canvas& canvas, Paint paint, const Key& key) {
    if (key.command == Command::Pin) {
        drawDot(canvas, paint, {}, 28, paper);
        drawDot(canvas, paint, {}, 19, sun);
    } else if (key.command == Command::Pinch) {
        canvas.drawShape({{{-22, -3}, {44, 6}}, sun}, paint);
        drawDot(canvas, paint, {-26, 0}, 14, paper);
        drawDot(canvas, paint, {26, 0}, 14, paper);
    } else {
        // paint is a copy, so the turn stays within this icon. Shake leans the phone by 18 degrees
        // and adds a bar on either side.
        paint.matrix = paint.matrix * Matrix::rotation(key.tilt);
        canvas.drawShape({{{-19, -31}, {38, 62}}, paper, 9}, paint);
        canvas.drawShape({{{-14, -26}, {28, 42}}, sun, 5}, paint);
        drawDot(canvas, paint, {0, 23}, 4, plate);
        if (key.command == Command::Shake) {
            canvas.drawShape({{{-33, -16}, {6, 32}}, paper, 3}, paint);
            canvas.drawShape({{{27, -16}, {6, 32}}, paper, 3}, paint);
        }
    }
}

void drawCentred(Canvas& canvas, const Paint& paint, const char* text, float y, float room,
                 Color color) {
    // The width is that of the text at size 1. With a room of 120, a width of 6 gives size 20,
    // while a width of 4 would give 30 and is held at 25.
    const float width = engine::current().host.typesetter.widthOf(text);
    const float size = std::min(25.0F, std::floor(room / width));
    canvas.drawText(text, {-width * size / 2, y}, size, color, paint);
}

}  // namespace

std::optional<Command> PhoneStrip::commandAt(Vec2 point) const {
    for (const Key& key : keys) {
        // Boxes are smaller than their cells, so a point in the margin between two keys gives no
        // command.
        if (boxOf(key.command).contains(point)) {
            return key.command;
        }
    }
    return std::nullopt;
}

void PhoneStrip::draw(Canvas& canvas, const Matrix& view, bool pinning) const {
    for (const Key& key : keys) {
        const Rect box = boxOf(key.command);
        // Shake and Pinch have no pose, and an empty optional equals no orientation, so they stay
        // unlit.
        const bool lit = key.command == Command::Pin
                             ? pinning
                             : poseOf(key.command) == engine::current().input.orientation;
        canvas.drawShape({box, lit ? litPlate : plate, 22}, {view});

        // Icon and labels are laid out for a box 160 high. Below the stage a box is 140 - 12 = 128
        // high, so they shrink to 0.8; a higher box does not enlarge them.
        const float squeeze = std::min(box.size.y / 160, 1.0F);
        const Paint paint{view * Matrix::translation(box.centre()) *
                          Matrix::scaling({squeeze, squeeze})};
        // The room is measured before shrinking, in the units that the labels are drawn in: a box
        // 128 wide at 0.8 offers 160 - 10 = 150.
        const float room = box.size.x / squeeze - 10;
        drawIcon(canvas, {paint.matrix * Matrix::translation({0, -34})}, key);
        drawCentred(canvas, paint, english_ ? key.english : key.chinese, 30, room, paper);
        drawCentred(canvas, paint, english_ ? key.englishKey : key.chineseKey, 62, room, sun);
    }
}

std::optional<DeviceOrientation> PhoneStrip::poseOf(Command command) {
    switch (command) {
        case Command::Upright:
            return DeviceOrientation::Portrait;
        case Command::TurnLeft:
            return DeviceOrientation::LandscapeLeft;
        case Command::TurnRight:
            return DeviceOrientation::LandscapeRight;
        case Command::UpsideDown:
            return DeviceOrientation::PortraitUpsideDown;
        // The empty result lets Shell::perform go on to the commands that are not poses.
        default:
            return std::nullopt;
    }
}

Rect PhoneStrip::boxOf(Command command) const {
    constexpr float margin = 6;
    // The enum's order is the order along the strip, from 0 for Upright to 6 for Pinch.
    const auto place = static_cast<float>(command);
    const float step = (side == Side::Right ? ui::stageSize.y : ui::stageSize.x) / keys.size();
    // Cells start at the stage's far edge, so the strip lies wholly outside the stage. Were that
    // side 1400 long, each cell would take 200, and the box of Shake, number 4, would run from 806
    // to 994.
    const Rect cell = side == Side::Right
                          ? Rect{{ui::stageSize.x, step * place}, {thickness, step}}
                          : Rect{{step * place, ui::stageSize.y}, {step, thickness}};
    return {cell.origin + Vec2{margin, margin}, cell.size - Vec2{margin, margin} * 2};
}

}  // namespace hosts
