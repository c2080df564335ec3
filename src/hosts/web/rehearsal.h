#pragma once

#include <vector>

#include "engine/canvas.h"

namespace web {

// A frame is first drawn on this, which shows nothing. It tells whether the browser has decoded
// all the frame's pictures, and which part of the canvas has to be painted again.
class Rehearsal final : public engine::Canvas {
public:
    bool hasEveryPicture() const { return hasEveryPicture_; }
    // The whole pixels around all that differs between the two frames.
    engine::Rect changeFrom(const Rehearsal& shown) const;

    void drawPicture(const std::string& file, engine::Vec2 size,
                     const engine::Paint& paint) override;
    void drawShape(const engine::Shape& shape, const engine::Paint& paint) override;
    void drawText(const std::string& line, engine::Vec2 start, float fontSize, engine::Color color,
                  const engine::Paint& paint) override;
    void pushClip(engine::Rect box, const engine::Matrix& matrix) override;
    void popClip() override;

private:
    struct Call {
        std::string arguments;  // as bytes
        engine::Rect bounds;

        bool operator==(const Call& other) const { return arguments == other.arguments; }
    };

    void note(std::string arguments, engine::Rect box, const engine::Paint& paint);

    std::vector<Call> calls_;
    std::vector<engine::Rect> clips_;
    bool hasEveryPicture_ = true;
};

}  // namespace web
