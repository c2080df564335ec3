#pragma once

#include <vector>

#include "engine/canvas.h"

namespace web {

// The box around a line of text, with room for what overhangs it.
engine::Rect inkBox(const std::string& line, engine::Vec2 start, float fontSize);

// One frame on the page's canvas, from its construction to its end. Only `area` is painted.
class PageCanvas final : public engine::Canvas {
public:
    PageCanvas(engine::Rect area, float viewScale, engine::Color background);
    PageCanvas(const PageCanvas&) = delete;
    PageCanvas& operator=(const PageCanvas&) = delete;
    ~PageCanvas() override;

    void drawPicture(const std::string& file, engine::Vec2 size,
                     const engine::Paint& paint) override;
    void drawShape(const engine::Shape& shape, const engine::Paint& paint) override;
    void drawText(const std::string& line, engine::Vec2 start, float fontSize, engine::Color color,
                  const engine::Paint& paint) override;
    void pushClip(engine::Rect box, const engine::Matrix& matrix) override;
    void popClip() override;

private:
    bool shows(engine::Rect box, const engine::Matrix& matrix) const;

    float viewScale_;
    std::vector<engine::Rect> clips_;
};

}  // namespace web
