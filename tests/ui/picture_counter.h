/*
 * Draws a frame onto a canvas that counts pictures and ignores shapes, text and clips, so a
 * picture outside its clip still counts.
 */
#pragma once

#include "engine/engine.h"

// A canvas that paints nothing.
class PictureCounter final : engine::Canvas {
public:
    // How many pictures the current engine's frame holds.
    static int drawFrame() {
        // A new canvas for each frame starts at 0, which keeps the counts of successive calls
        // comparable.
        PictureCounter canvas;
        engine::current().draw(canvas, {});
        return canvas.pictures_;
    }

private:
    void drawPicture(const std::string&, engine::Vec2, const engine::Paint&) override {
        ++pictures_;
    }
    void drawShape(const engine::Shape&, const engine::Paint&) override {}
    void drawText(const std::string&, engine::Vec2, float, engine::Color,
                  const engine::Paint&) override {}
    void pushClip(engine::Rect, const engine::Matrix&) override {}
    void popClip() override {}

    int pictures_ = 0;
};
