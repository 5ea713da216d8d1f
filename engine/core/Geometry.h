#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180.0f);
}

constexpr float toDegrees(float radians) {
    return radians * (180.0f / kPi);
}

/// A point or a direction, in points; y goes up.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    /// Axis by axis.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// Radians, counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }

    /// The zero vector has no direction and gives zero.
    Vec2 unit() const {
        const float size = length();
        return size > 0.0f ? *this / size : Vec2{};
    }

    /// Turned counter-clockwise about the origin.
    Vec2 rotated(float radians) const {
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
};

/// Exactly `from` at 0 and exactly `to` at 1.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr Vec2 center() const { return toVec2() * 0.5f; }
};

/// An upright rectangle. Its edges count as inside.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect at(Vec2 origin, Size size) {
        return {origin.x, origin.y, size.width, size.height};
    }

    static constexpr Rect around(Vec2 center, Size size) {
        return at(center - size.center(), size);
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return origin() + size().center(); }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }

    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }

    constexpr bool intersects(const Rect& other) const {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }

    /// Has no area when the two don't meet.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
                std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
    }
};

/// An affine map of the plane: where the two axes point, and where the origin lands.
struct Transform {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin;

    /// Scales and turns (counter-clockwise) about `pivot`, and puts the pivot at `position`.
    static Transform about(Vec2 pivot, Vec2 scale, float radians, Vec2 position);

    constexpr Vec2 applyToDirection(Vec2 direction) const {
        return xAxis * direction.x + yAxis * direction.y;
    }

    constexpr Vec2 apply(Vec2 point) const { return applyToDirection(point) + origin; }

    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.origin)};
    }

    /// The smallest upright rectangle around the mapped one.
    Rect boundsOf(const Rect& rect) const;
    /// The point that maps to `point`. At scale zero there is none, and the answer is far away.
    Vec2 unapply(Vec2 point) const;
};

} // namespace engine
