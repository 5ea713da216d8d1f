/*
 * Builds and inverts affine maps, and finds the bounds of a mapped rectangle.
 */
#include "engine/core/Geometry.h"

namespace engine {

Transform Transform::about(Vec2 pivot, Vec2 scale, float radians, Vec2 position) {
    const Vec2 right = radians == 0.0f ? Vec2{1.0f, 0.0f} : Vec2{1.0f, 0.0f}.rotated(radians);
    Transform transform{right * scale.x, Vec2{-right.y, right.x} * scale.y, {}};
    // With pivot (2, 0), scale 3, no turn and position (10, 0), the origin becomes (4, 0), so the
    // pivot lands on 4 + 6 = 10.
    transform.origin = position - transform.applyToDirection(pivot);
    return transform;
}

Rect Transform::boundsOf(const Rect& rect) const {
    // A 4 by 2 rectangle after a quarter turn gives 2 by 4.
    const Size size{std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                    std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)};
    return Rect::around(apply(rect.center()), size);
}

Vec2 Transform::unapply(Vec2 point) const {
    constexpr Vec2 kFarAway{-1.0e9f, -1.0e9f};
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A zero determinant can't be divided by.
    if (determinant == 0.0f)
        return kFarAway;
    const Vec2 offset = point - origin;
    return Vec2{offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y} /
           determinant;
}

} // namespace engine
