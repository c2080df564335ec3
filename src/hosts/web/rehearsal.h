#pragma once

#include "engine/canvas.h"
#include "hosts/web/page.h"

namespace web {

// A browser decodes a picture a frame or two after it is asked to. A frame is therefore first
// drawn on this, which shows nothing, and waits until all its pictures are there.
class Rehearsal final : public engine::Canvas {
public:
    bool hasEveryPicture() const { return hasEveryPicture_; }

    void drawPicture(const std::string& file, engine::Vec2, const engine::Paint&) override {
        hasEveryPicture_ = page_prepare_picture(file.c_str()) && hasEveryPicture_;
    }
    void drawShape(const engine::Shape&, const engine::Paint&) override {}
    void drawText(const std::string&, engine::Vec2, float, engine::Color,
                  const engine::Paint&) override {}
    void pushClip(engine::Rect, const engine::Matrix&) override {}
    void popClip() override {}

private:
    bool hasEveryPicture_ = true;
};

}  // namespace web
