#pragma once
// Plane geometry of the art tool: points in pixels, x to the right and y down (as in the
// pictures), angles in degrees turning clockwise on screen (0 is right, 90 is down).
#include <algorithm>
#include <cmath>

namespace arttool {

struct Vec2 {
    float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

constexpr float kPi = 3.14159265358979f;
inline float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}
// The unit vector at an angle.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}
// The point turned about a pivot.
inline Vec2 Rotate(Vec2 point, Vec2 pivot, float degrees) {
    const float c = std::cos(Radians(degrees));
    const float s = std::sin(Radians(degrees));
    const Vec2 d = point - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

struct Bounds {
    float left = 0, top = 0, right = 0, bottom = 0;

    Bounds Grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
    Bounds United(const Bounds& o) const {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
};

}  // namespace arttool
