#pragma once
// The place of a scene object: local position, rotation (degrees about the view axis) and scale
// relative to its parent; world values are derived from the parent chain on request. Main thread.
#include "engine/core/math.hpp"

namespace eng {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return owner_; }
    Transform* Parent() const;

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float LocalRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 Position() const { return ParentMatrix().Apply(localPosition_); }
    void SetPosition(Vec3 world) { localPosition_ = ParentMatrix().Inverse().Apply(world); }
    float Rotation() const;
    void SetRotation(float degrees) { localRotation_ = degrees - (Rotation() - localRotation_); }
    // The world scale, ignoring shear from rotated, unevenly scaled parents.
    Vec3 LossyScale() const;

    Affine LocalMatrix() const {
        return Affine::FromTRS(localPosition_, localRotation_, localScale_);
    }
    Affine LocalToWorld() const { return ParentMatrix() * LocalMatrix(); }
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().Apply(world); }

    void Translate(Vec3 delta) { localPosition_ += delta; }

private:
    friend class SceneObject;
    Affine ParentMatrix() const;

    SceneObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_ = Vec3::One();
};

}  // namespace eng
