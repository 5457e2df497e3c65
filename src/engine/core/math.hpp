/*
 * Gives the engine float value types whose defaults are neutral: zero vectors, opaque white and
 * the identity transform. Operators return new values, apart from the compound assignments on
 * Vec3. The transform is built from position, angle in degrees and scale, combined by
 * multiplication from parent to child, and undone with its inverse. Equality compares floats
 * exactly, so values that went through rounding may differ slightly.
 */
#pragma once
// Small value types shared by every engine module: vectors, colours, rectangles and the 2D
// affine transform that scene objects compose. Plain data; any thread.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Explicit, so that a flat vector never turns into one with depth 0 unnoticed.
    constexpr explicit Vec3(Vec2 v) : x(v.x), y(v.y) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    // t is not clamped: from 2 to 6, t = 0.25 gives 3 and t = 1.5 runs on to 8.
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;
    // Tints channel by channel, alpha included: white leaves the other colour unchanged.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // All four edges count as inside, so a point on the border shared by two touching rectangles
    // is in both.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

// The axis-aligned rectangle around the points.
template <std::size_t N>
constexpr Rect BoundingRect(const std::array<Vec2, N>& points) {
    // The first point seeds both corners, so an empty array has no answer.
    static_assert(N > 0);
    Vec2 lo = points[0], hi = points[0];
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Points (1, 5) and (4, 2) give corners (1, 2) and (4, 5), hence x 1, y 2, width 3, height 3.
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Depth (z) passes through and
// adds up along the parent chain.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

    // Scales first, then rotates, then moves. With t (5, 0), 90 degrees and scale (2, 1), the
    // point (1, 0) becomes (2, 0), then (0, 2), then (5, 2). The z of the scale is not used.
    static Affine FromTRS(Vec3 t, float rotationDeg, Vec3 s) {
        float r = rotationDeg * kDegToRad;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y, t.z};
    }
    // The right-hand transform acts first, so a parent stands on the left. A move by 10 times a
    // scale by 2 takes x = 1 to 12; the other order gives 22.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty,
                tz + o.tz};
    }
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    // For directions and offsets: the translation and the depth offset are left out.
    Vec3 ApplyVector(Vec3 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y, v.z}; }
    Affine Inverse() const {
        float det = a * d - b * c;
        // A scale of 0 on x or y flattens the plane and can't be undone; the identity is returned
        // instead of dividing by zero.
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is turned back through the inverted matrix: scale 2 with tx 10 inverts
        // to scale 0.5 with tx -5, so 12 returns to 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
    }
};

}  // namespace eng
