/*
 * Derives world values by walking up the parent chain on each call; nothing is cached, so a change
 * to an ancestor shows at the next read.
 */
#include "engine/core/transform.hpp"

#include <cmath>

#include "engine/core/scene_object.hpp"

namespace eng {

Transform* Transform::Parent() const {
    SceneObject* p = owner_.Parent();
    return p ? &p->GetTransform() : nullptr;
}

Affine Transform::ParentMatrix() const {
    const Transform* p = Parent();
    return p ? p->LocalToWorld() : Affine{};
}

float Transform::Rotation() const {
    float r = localRotation_;
    // The sum is not wrapped: 270 degrees under a parent at 180 reads 450.
    for (const Transform* p = Parent(); p; p = p->Parent())
        r += p->localRotation_;
    return r;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = Parent(); p; p = p->Parent())
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

}  // namespace eng
