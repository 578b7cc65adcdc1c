/*
 * Works out lengths, overlaps, bounding boxes and inverse transforms in floats, changing none of
 * its inputs.
 */
#include "base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace kavo {

float Point::length() const {
    return std::hypot(x, y);
}

// Clamping keeps sizes from going negative: spans 0 to 10 and 20 to 30 give width 0 at x 20.
Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

// A rotation can make any corner the extreme one, so all four are mapped.
Rect Affine::apply(const Rect& rect) const {
    Point low = apply(rect.origin());
    Point high = low;
    for (const Point corner :
         {Point(rect.maxX(), rect.y), Point(rect.x, rect.maxY()), Point(rect.maxX(), rect.maxY())}) {
        const Point p = apply(corner);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Affine Affine::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr float kFarAway = 1e9f;
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    // Scaling by 2 with tx 10 gives k 0.25 and inverts to scale 0.5 with tx -5.
    const float k = 1 / determinant;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace kavo
