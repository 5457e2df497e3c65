/*
 * Builds shapes out of primitives and evaluates them as distances and bounding boxes. The
 * factories store one primitive each; Add, ClipTo and Subtract then combine whole shapes. Distance
 * folds these lists in a fixed order: the union first, then the clips, then the cuts. Extent walks
 * the same union but leaves clips and cuts aside. Both hand the work for a single primitive to a
 * visitor over the variant.
 */
#include "shape.hpp"

#include <limits>

namespace arttool {
namespace {

// Joins several lambdas into one callable whose overloads std::visit picks from by the primitive's
// type; a type without a lambda fails to compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

float SegmentDistance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const Vec2 offset = point - from;
    const float lengthSquared = Dot(along, along);
    // The clamp holds the nearest point between the two ends. A segment of no length gives t = 0,
    // which avoids dividing by zero and measures to its single point.
    const float t =
        lengthSquared > 0 ? std::clamp(Dot(offset, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Length(offset - along * t);
}

// Exact distance to a simple polygon, negative inside (winding by crossings).
float PolygonDistance(const std::vector<Vec2>& points, Vec2 p) {
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[j];
        const Vec2 b = points[i];
        best = std::min(best, SegmentDistance(p, a, b));
        // Counts the edges crossed by a ray going right from p; an odd count means inside. The
        // unequal comparisons count a shared corner once and rule out a.y == b.y before the
        // division. In the square from (0, 0) to (4, 4), the point (2, 2) crosses just the right
        // edge, so it is inside.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
    }
    return inside ? -best : best;
}

float NormalisedDegrees(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 and needs the full turn added to become
    // 270.
    const float turned = std::fmod(degrees, 360.0f);
    return turned < 0 ? turned + 360.0f : turned;
}

}  // namespace

Shape Shape::Circle(Vec2 centre, float radius) {
    Shape shape;
    shape.primitives_.push_back(Round{centre, radius});
    return shape;
}

Shape Shape::Ellipse(Vec2 centre, float radiusX, float radiusY, float degrees) {
    Shape shape;
    shape.primitives_.push_back(Oval{centre, radiusX, radiusY, degrees});
    return shape;
}

Shape Shape::Capsule(Vec2 from, Vec2 to, float radius) {
    Shape shape;
    shape.primitives_.push_back(Segment{from, to, radius});
    return shape;
}

Shape Shape::Box(Vec2 centre, Vec2 half, float corner, float degrees) {
    Shape shape;
    shape.primitives_.push_back(RoundedBox{centre, half, corner, degrees});
    return shape;
}

Shape Shape::Polygon(std::vector<Vec2> points, float rounding) {
    Shape shape;
    shape.primitives_.push_back(Outline{std::move(points), rounding});
    return shape;
}

Shape Shape::Arc(Vec2 centre, float radius, float from, float to, float width) {
    Shape shape;
    shape.primitives_.push_back(Stroke{centre, radius, from, std::min(to, from + 360.0f), width});
    return shape;
}

Shape& Shape::Add(const Shape& other) {
    // Clips and cuts bind the shape they were made on, not what joins it later.
    if (!clips_.empty() || !cuts_.empty()) {
        // Wraps the present shape as a part. If A is clipped to B and C is then added, C lands
        // beside the clipped A and is not cut by B.
        Shape whole = std::move(*this);
        *this = Shape();
        parts_.push_back(std::move(whole));
    }
    if (!other.clips_.empty() || !other.cuts_.empty()) {
        parts_.push_back(other);
    } else {
        primitives_.insert(primitives_.end(), other.primitives_.begin(), other.primitives_.end());
        parts_.insert(parts_.end(), other.parts_.begin(), other.parts_.end());
    }
    return *this;
}

Shape& Shape::ClipTo(const Shape& other) {
    clips_.push_back(other);
    return *this;
}

Shape& Shape::Subtract(const Shape& other) {
    cuts_.push_back(other);
    return *this;
}

float Shape::Distance(Vec2 point) const {
    float distance = std::numeric_limits<float>::max();
    for (const Primitive& primitive : primitives_)
        distance = std::min(distance, DistanceTo(primitive, point));
    for (const Shape& part : parts_)
        distance = std::min(distance, part.Distance(point));
    // The larger distance wins in an intersection, and negating a cut's distance swaps its inside
    // and outside.
    for (const Shape& clip : clips_)
        distance = std::max(distance, clip.Distance(point));
    for (const Shape& cut : cuts_)
        distance = std::max(distance, -cut.Distance(point));
    return distance;
}

Bounds Shape::Extent() const {
    // The flag keeps the default box out of the union, where it could stretch the result. Clips
    // and cuts can only shrink a shape, so the box still covers it, though perhaps loosely.
    bool first = true;
    Bounds extent;
    auto unite = [&](const Bounds& b) {
        extent = first ? b : extent.United(b);
        first = false;
    };
    for (const Primitive& primitive : primitives_)
        unite(ExtentOf(primitive));
    for (const Shape& part : parts_)
        unite(part.Extent());
    return extent;
}

float Shape::DistanceTo(const Primitive& primitive, Vec2 p) {
    return std::visit(
        Overloaded{
            [&](const Round& c) { return Length(p - c.centre) - c.radius; },
            [&](const Oval& e) {
                const Vec2 q = Rotate(p, e.centre, -e.degrees) - e.centre;
                const float k0 = Length({q.x / e.radiusX, q.y / e.radiusY});
                const float k1 =
                    Length({q.x / (e.radiusX * e.radiusX), q.y / (e.radiusY * e.radiusY)});
                // An estimate that is zero on the edge. With radii 4 and 2 and q = (6, 0), k0 is
                // 1.5 and k1 is 0.375, which gives 2. At the centre k1 is 0, so the smaller radius
                // answers instead.
                return k1 > 0 ? k0 * (k0 - 1.0f) / k1 : -std::min(e.radiusX, e.radiusY);
            },
            [&](const Segment& s) { return SegmentDistance(p, s.from, s.to) - s.radius; },
            [&](const RoundedBox& b) {
                const Vec2 q = Rotate(p, b.centre, -b.degrees) - b.centre;
                const float dx = std::abs(q.x) - b.half.x + b.corner;
                const float dy = std::abs(q.y) - b.half.y + b.corner;
                const float outside = Length({std::max(dx, 0.0f), std::max(dy, 0.0f)});
                // The first term measures outside the box shrunk by its corner, the second inside
                // it. For half (10, 5), corner 2 and q = (13, 0), dx is 5 and dy is -3, so the
                // result is 5 + 0 - 2 = 3.
                return outside + std::min(std::max(dx, dy), 0.0f) - b.corner;
            },
            [&](const Outline& o) { return PolygonDistance(o.points, p) - o.rounding; },
            [&](const Stroke& a) {
                const Vec2 d = p - a.centre;
                const float angle = NormalisedDegrees(std::atan2(d.y, d.x) * 180.0f / kPi);
                const float from = NormalisedDegrees(a.from);
                const float span = a.to - a.from;
                // Measuring from the start angle lets an arc pass through 0 degrees: from 350 to
                // 370, a point at 5 degrees is 15 into a span of 20.
                if (NormalisedDegrees(angle - from) <= span)
                    return std::abs(Length(d) - a.radius) - a.width / 2;
                const Vec2 start = a.centre + Direction(a.from) * a.radius;
                const Vec2 end = a.centre + Direction(a.to) * a.radius;
                // Beyond the span the nearer end point counts, which makes the ends round.
                return std::min(Length(p - start), Length(p - end)) - a.width / 2;
            },
        },
        primitive);
}

Bounds Shape::ExtentOf(const Primitive& primitive) {
    auto around = [](Vec2 c, float r) { return Bounds{c.x - r, c.y - r, c.x + r, c.y + r}; };
    return std::visit(
        Overloaded{
            [&](const Round& c) { return around(c.centre, c.radius); },
            [&](const Oval& e) { return around(e.centre, std::max(e.radiusX, e.radiusY)); },
            [&](const Segment& s) {
                return around(s.from, s.radius).United(around(s.to, s.radius));
            },
            [&](const RoundedBox& b) { return around(b.centre, Length(b.half)); },
            [&](const Outline& o) {
                // Takes the first point as the starting box, so an outline must have at least one
                // point.
                Bounds extent = around(o.points.front(), o.rounding);
                for (const Vec2& point : o.points)
                    extent = extent.United(around(point, o.rounding));
                return extent;
            },
            [&](const Stroke& a) { return around(a.centre, a.radius + a.width / 2); },
        },
        primitive);
}

}  // namespace arttool
