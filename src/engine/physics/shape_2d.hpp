#pragma once
// World-space shapes of colliders and the overlap tests between them: circles and convex quads
// (a box under its object's rotation and scale). Touching counts as overlapping. Plain maths;
// any thread.
#include <array>

#include "engine/core/math.hpp"

namespace eng {

struct Shape2D {
    enum class Kind { Circle, Quad };
    Kind kind = Kind::Circle;
    Vec2 center;                  // circle
    float radius = 0;             // circle
    std::array<Vec2, 4> corners;  // quad, in order around it (either direction)

    Rect Bounds() const;
    bool Contains(Vec2 point) const;
};

bool Overlaps(const Shape2D& a, const Shape2D& b);

}  // namespace eng
