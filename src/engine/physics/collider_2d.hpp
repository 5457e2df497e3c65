#pragma once
// World colliders: a box or a circle on a scene object, placed by the object's transform (offset
// and size in the object's local units). They answer point hit tests (Physics2D::OverlapPoint)
// and, where at least one of two overlapping colliders is a trigger, raise trigger enter and
// exit events (physics_2d.hpp). A collider takes part while it is enabled and its object is
// active. Main thread only.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/shape_2d.hpp"

namespace eng {

class World;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 offset;
    bool isTrigger = false;

    virtual Shape2D WorldShape() const = 0;
    bool OverlapPoint(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }

    // Appends the colliders of the world that take part now, in creation order.
    static void CollectActive(const World& world, std::vector<Collider2D*>& out);

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
};

class BoxCollider2D final : public Cloneable<BoxCollider2D, Collider2D> {
public:
    Vec2 size{1, 1};
    Shape2D WorldShape() const override;
};

class CircleCollider2D final : public Cloneable<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;
    // The radius grows with the larger of the object's two world scales.
    Shape2D WorldShape() const override;
};

}  // namespace eng
