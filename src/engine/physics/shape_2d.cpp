/*
 * Decides whether a point lies in a circle or a convex quad, and whether two such shapes meet.
 * Overlaps first compares bounding rectangles, then picks the exact test for the two kinds.
 * Distances are compared as squares, which needs no square root, and the comparisons let bare
 * contact count as a hit.
 */
#include "engine/physics/shape_2d.hpp"

#include <algorithm>
#include <limits>

namespace eng {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

bool QuadContains(const std::array<Vec2, 4>& q, Vec2 p) {
    // Inside a convex polygon: on the same side of every edge, whichever way round it goes.
    bool anyPositive = false, anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        // The sign tells the side of the edge. Zero, on the edge's line, counts for neither side,
        // so border points are inside.
        float c = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
        anyPositive |= c > 0;
        anyNegative |= c < 0;
    }
    if (anyPositive || anyNegative) return !(anyPositive && anyNegative);
    // A quad flattened to a segment or a point: the point is on its line; inside its span?
    return BoundingRect(q).Contains(p);
}

float SegmentDistanceSquared(Vec2 a, Vec2 b, Vec2 p) {
    Vec2 ab = b - a;
    float len = Dot(ab, ab);
    // t is the nearest point's place along the segment, held to its ends; a zero-length segment
    // uses a and avoids dividing by zero. From (0,0) to (4,0), p (6,1) gives 1.5, clamped to 1,
    // and a squared distance of 5.
    float t = len > 0 ? std::clamp(Dot(p - a, ab) / len, 0.0f, 1.0f) : 0;
    Vec2 d = p - (a + ab * t);
    return Dot(d, d);
}

// Separating-axis test of two convex quads: they are apart when some edge normal separates them.
bool QuadsOverlap(const std::array<Vec2, 4>& a, const std::array<Vec2, 4>& b) {
    for (const auto* q : {&a, &b})
        for (std::size_t i = 0; i < 4; ++i) {
            Vec2 edge = (*q)[(i + 1) % 4] - (*q)[i];
            Vec2 axis{-edge.y, edge.x};
            // A zero-length edge has no normal. Two quads flattened to points give no axis at all,
            // and only the bounds test in Overlaps tells them apart.
            if (axis.x == 0 && axis.y == 0) continue;
            float minA = std::numeric_limits<float>::max(), maxA = -minA;
            float minB = minA, maxB = -minA;
            for (Vec2 p : a) {
                minA = std::min(minA, Dot(p, axis));
                maxA = std::max(maxA, Dot(p, axis));
            }
            for (Vec2 p : b) {
                minB = std::min(minB, Dot(p, axis));
                maxB = std::max(maxB, Dot(p, axis));
            }
            if (maxA < minB || maxB < minA) return false;
        }
    return true;
}

bool CircleQuadOverlap(const Shape2D& circle, const std::array<Vec2, 4>& q) {
    // Needed for a circle well inside the quad: one of radius 1 in the middle of a 10 by 10 box is
    // 5 from each edge, so the edge test alone would miss it.
    if (QuadContains(q, circle.center)) return true;
    float r2 = circle.radius * circle.radius;
    for (std::size_t i = 0; i < 4; ++i)
        if (SegmentDistanceSquared(q[i], q[(i + 1) % 4], circle.center) <= r2) return true;
    return false;
}

}  // namespace

Rect Shape2D::Bounds() const {
    if (kind == Kind::Circle) return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    return BoundingRect(corners);
}

bool Shape2D::Contains(Vec2 p) const {
    if (kind == Kind::Circle) {
        Vec2 d = p - center;
        return Dot(d, d) <= radius * radius;
    }
    return QuadContains(corners, p);
}

bool Overlaps(const Shape2D& a, const Shape2D& b) {
    Rect ra = a.Bounds(), rb = b.Bounds();
    if (ra.x > rb.x + rb.width || rb.x > ra.x + ra.width || ra.y > rb.y + rb.height ||
        rb.y > ra.y + ra.height)
        return false;
    using K = Shape2D::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle) {
        Vec2 d = a.center - b.center;
        float r = a.radius + b.radius;
        return Dot(d, d) <= r * r;
    }
    if (a.kind == K::Circle) return CircleQuadOverlap(a, b.corners);
    if (b.kind == K::Circle) return CircleQuadOverlap(b, a.corners);
    return QuadsOverlap(a.corners, b.corners);
}

}  // namespace eng
