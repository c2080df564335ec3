#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    float length() const { return std::hypot(x, y); }

    // Positions come out of arithmetic, so they are equal when all but equal.
    bool operator==(Vec2 other) const {
        const Vec2 gap = *this - other;
        return gap.x * gap.x + gap.y * gap.y < 1e-10F;
    }
};

struct Rect {
    Vec2 origin;
    Vec2 size;

    Vec2 centre() const { return origin + size * 0.5F; }
    Vec2 end() const { return origin + size; }
    bool contains(Vec2 point) const {
        return point.x >= origin.x && point.y >= origin.y && point.x < end().x && point.y < end().y;
    }
    bool encloses(Rect other) const {
        return other.origin.x >= origin.x && other.origin.y >= origin.y &&
               other.end().x <= end().x && other.end().y <= end().y;
    }
};

// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
    static Matrix rotation(float degreesClockwise);

    // The right-hand map is applied first.
    Matrix operator*(const Matrix& inner) const;
    Vec2 operator*(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    bool isInvertible() const { return std::abs(a * d - b * c) > 1e-8F; }
    // The identity for a map that flattens everything.
    Matrix inverse() const;
    // The upright box around the mapped rectangle.
    Rect boundsOf(Rect rect) const;
};

}  // namespace engine
