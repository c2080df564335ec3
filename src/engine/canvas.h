#pragma once

#include <cstdint>
#include <string>

#include "engine/geometry.h"

namespace engine {

struct Color {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;

    static constexpr Color rgb(std::uint32_t hex, std::uint8_t alpha = 255) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex), alpha};
    }
};

// What a host shows around the stage.
inline constexpr Color surround = Color::rgb(0x33294B);

// Where and how strongly something is drawn. The matrix leads to device pixels.
struct Paint {
    Matrix matrix;
    float alpha = 1;
    bool greyed = false;

    // The colour as it shows under this paint.
    Color tint(Color color) const;
};

struct Shape {
    Rect box;
    Color fill;
    float cornerRadius = 0;
    bool isEllipse = false;
    Color stroke{};
    float strokeWidth = 0;
};

// The pixels per unit at which to rasterise something drawn under that matrix. It goes in
// doublings of the view's scale, so that something that grows is not rasterised in every frame.
float rasterDetail(const Matrix& matrix, float viewScale);

// All the drawing that a host must be able to do.
class Canvas {
public:
    virtual ~Canvas() = default;

    // Stretches the packed picture over (0, 0) to size.
    virtual void drawPicture(const std::string& file, Vec2 size, const Paint& paint) = 0;
    virtual void drawShape(const Shape& shape, const Paint& paint) = 0;
    // One line in the game's typeface, starting on its baseline.
    virtual void drawText(const std::string& line, Vec2 start, float fontSize, Color color,
                          const Paint& paint) = 0;
    virtual void pushClip(Rect box, const Matrix& matrix) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
