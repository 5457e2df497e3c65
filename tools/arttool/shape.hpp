#pragma once
// Shapes as signed distance fields: a shape knows, for any point, its distance to the shape's
// edge (negative inside). A shape is the union of its primitives, cut down by the shapes it is
// clipped to and with the shapes it subtracts taken out. Distances give smooth one-pixel edges
// and outlines of any width, and stay exact under the rotations the rig uses.
#include <variant>
#include <vector>

#include "geometry.hpp"

namespace arttool {

class Shape {
public:
    static Shape Circle(Vec2 centre, float radius);
    // Radii along the ellipse's own axes, turned by `degrees`.
    static Shape Ellipse(Vec2 centre, float radiusX, float radiusY, float degrees = 0);
    // A segment thickened by `radius`: limbs, strokes, bars with round ends.
    static Shape Capsule(Vec2 from, Vec2 to, float radius);
    // A box of half size `half` with corners rounded by `corner`, turned by `degrees`.
    static Shape Box(Vec2 centre, Vec2 half, float corner = 0, float degrees = 0);
    // A simple polygon grown (and so rounded) by `rounding`.
    static Shape Polygon(std::vector<Vec2> points, float rounding = 0);
    // A stroke of full width `width` along a circle from angle `from` to `to` (to > from, at
    // most a full turn), with round ends.
    static Shape Arc(Vec2 centre, float radius, float from, float to, float width);

    Shape& Add(const Shape& other);
    Shape& ClipTo(const Shape& other);
    Shape& Subtract(const Shape& other);

    float Distance(Vec2 point) const;
    Bounds Extent() const;

private:
    struct Round {
        Vec2 centre;
        float radius;
    };
    struct Oval {
        Vec2 centre;
        float radiusX, radiusY, degrees;
    };
    struct Segment {
        Vec2 from, to;
        float radius;
    };
    struct RoundedBox {
        Vec2 centre, half;
        float corner, degrees;
    };
    struct Outline {
        std::vector<Vec2> points;
        float rounding;
    };
    struct Stroke {
        Vec2 centre;
        float radius, from, to, width;
    };
    using Primitive = std::variant<Round, Oval, Segment, RoundedBox, Outline, Stroke>;

    static float DistanceTo(const Primitive& primitive, Vec2 point);
    static Bounds ExtentOf(const Primitive& primitive);

    std::vector<Primitive> primitives_;
    std::vector<Shape> parts_;  // joined shapes that carry clips or cuts of their own
    std::vector<Shape> clips_;
    std::vector<Shape> cuts_;
};

}  // namespace arttool
