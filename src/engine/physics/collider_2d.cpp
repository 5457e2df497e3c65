/*
 * Turns box and circle colliders on scene objects into world-space shapes, and keeps the one list
 * that point tests and the physics step draw from. Enabling a collider adds it to the list;
 * disabling or destroying it takes it out.
 */
#include "engine/physics/collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/live_list.hpp"
#include "engine/core/scene_object.hpp"

namespace eng {
namespace {

LiveList<Collider2D> gColliders;

}  // namespace

Collider2D::~Collider2D() {
    gColliders.Remove(this);
}

void Collider2D::OnEnable() {
    gColliders.Add(this);
}

void Collider2D::OnDisable() {
    gColliders.Remove(this);
}

void Collider2D::CollectActive(const World& world, std::vector<Collider2D*>& out) {
    // Only the part appended here is sorted, so entries the caller already had keep their places.
    std::size_t first = out.size();
    for (Collider2D* c : gColliders.Items())
        if (&c->GetWorld() == &world && c->IsActiveAndEnabled()) out.push_back(c);
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const Collider2D* a, const Collider2D* b) {
                  return a->CreationIndex() < b->CreationIndex();
              });
}

Shape2D BoxCollider2D::WorldShape() const {
    const Affine m = GetTransform().LocalToWorld();
    const Vec2 h = size * 0.5f;
    auto at = [&](float x, float y) { return m.Apply(Vec3{offset.x + x, offset.y + y, 0}).XY(); };
    Shape2D s;
    s.kind = Shape2D::Kind::Quad;
    // The corners go round the box, as the edge tests need; a mirrored scale only reverses the
    // direction.
    s.corners = {at(-h.x, -h.y), at(h.x, -h.y), at(h.x, h.y), at(-h.x, h.y)};
    return s;
}

Shape2D CircleCollider2D::WorldShape() const {
    const Transform& t = GetTransform();
    Vec3 scale = t.LossyScale();
    Shape2D s;
    s.kind = Shape2D::Kind::Circle;
    s.center = t.TransformPoint(Vec3{offset.x, offset.y, 0}).XY();
    // abs makes a mirrored scale count by its size: radius 0.5 under scale (2, -3) gives 1.5.
    s.radius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return s;
}

}  // namespace eng
