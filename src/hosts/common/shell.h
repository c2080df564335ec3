#pragma once

#include "engine/sequence.h"
#include "hosts/common/mouse_hand.h"
#include "hosts/common/phone_strip.h"

namespace hosts {

// What the desktop and the browser put around a running game: the stage fitted into a surface,
// the phone strip beside it, and the mouse as a hand. Points are in the surface's pixels.
class Shell {
public:
    explicit Shell(bool english) : strip_(english) {}

    // Fits the stage, with the strip if it shows, into that part of the surface.
    void fit(engine::Rect area, bool showsStrip);
    // From the stage to the surface.
    const engine::Matrix& view() const { return view_; }

    void mouseDown(engine::Vec2 point);
    void mouseMove(engine::Vec2 point) { hand.move(toStage(point)); }
    // A touch screen's pointers must not be negative. They are lifted on the engine's input.
    void touchDown(int pointer, engine::Vec2 point);
    void touchMove(int pointer, engine::Vec2 point) const;
    // As by its key: Pin pins at the mouse.
    void perform(Command command);
    void loseFocus();

    void frame();
    void draw(engine::Canvas& canvas) const;

    MouseHand hand;

private:
    engine::Vec2 toStage(engine::Vec2 point) const { return view_.inverse() * point; }
    bool pressStrip(engine::Vec2 point);
    void turn(engine::DeviceOrientation pose);
    void shake();

    PhoneStrip strip_;
    bool showsStrip_ = true;
    engine::Matrix view_;
    engine::Sequence turningBack_, shaking_;
};

}  // namespace hosts
