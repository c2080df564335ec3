#pragma once

#include <cstdint>
#include <memory>

#include "engine/canvas.h"
#include "hosts/native/pango_typeface.h"

namespace native {

// Draws into pixels in memory.
class CairoCanvas final : public engine::Canvas {
public:
    CairoCanvas(const engine::Resources& resources, PangoTypeface& typeface);
    ~CairoCanvas() override;

    // `viewScale` is how many pixels a stage unit covers: pictures are sharp at that size.
    void beginFrame(int width, int height, float viewScale, engine::Color background);
    void endFrame();
    // Rows without gaps, of 0x00RRGGBB.
    const std::uint8_t* pixels() const;
    // Throws std::runtime_error when the file cannot be written.
    void savePng(const std::string& file) const;

    void drawPicture(const std::string& file, engine::Vec2 size,
                     const engine::Paint& paint) override;
    void drawShape(const engine::Shape& shape, const engine::Paint& paint) override;
    void drawText(const std::string& line, engine::Vec2 start, float fontSize, engine::Color color,
                  const engine::Paint& paint) override;
    void pushClip(engine::Rect box, const engine::Matrix& matrix) override;
    void popClip() override;

private:
    struct Target;

    const engine::Resources& resources_;
    PangoTypeface& typeface_;
    std::unique_ptr<Target> target_;
    float viewScale_ = 1;
};

}  // namespace native
