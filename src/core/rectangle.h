/*
 * Keeps a box as its lower left corner and size, with y growing upwards, and derives the other
 * edges for the overlap test.
 */
#pragma once

class Rectangle {
public:
    Rectangle(float left, float bottom, float across, float up)
        : x(left), y(bottom), width(across), height(up) {}

    float Left() const { return x; }
    float Right() const { return x + width; }
    float Top() const { return y + height; }
    float Bottom() const { return y; }

    // Rectangles that only touch do not overlap.
    bool Overlaps(const Rectangle& rect) const {
        // Spans 0 to 10 and 10 to 20 fail here, as 10 < 10 is false.
        return Left() < rect.Right() && rect.Left() < Right() && Bottom() < rect.Top() &&
               rect.Bottom() < Top();
    }

private:
    float x, y, width, height;
};
