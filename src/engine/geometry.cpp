#include "engine/geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Matrix Matrix::rotation(float degreesClockwise) {
    const float radians = degreesClockwise * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Vec2 origin = *this * Vec2{inner.tx, inner.ty};
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverse() const {
    if (!isInvertible()) {
        return {};
    }
    const float determinant = a * d - b * c;
    const Matrix linear{d / determinant, -b / determinant, -c / determinant, a / determinant, 0, 0};
    return linear * translation({-tx, -ty});
}

Rect Matrix::boundsOf(Rect rect) const {
    Vec2 low = *this * rect.origin;
    Vec2 high = low;
    for (const Vec2 corner : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec2 point = *this * (rect.origin + rect.size * corner);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, high - low};
}

}  // namespace engine
