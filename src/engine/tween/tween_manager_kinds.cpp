// The kinds of tween the manager makes: transforms, colours, any property, text, delayed calls.
#include <cmath>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/targets.hpp"
#include "engine/tween/shake_tween.hpp"
#include "engine/tween/text_tween.hpp"
#include "engine/tween/tween_manager.hpp"

namespace eng {
namespace {

// Returns a reference so that one helper serves both reading and writing. Z is returned after the
// switch, which gives every path a return value.
float& Coordinate(Vec3& v, Axis axis) {
    switch (axis) {
        case Axis::X:
            return v.x;
        case Axis::Y:
            return v.y;
        case Axis::Z:
            break;
    }
    return v.z;
}

Vec3 Position(const Transform& t, Space space) {
    return space == Space::World ? t.Position() : t.LocalPosition();
}

void SetPosition(Transform& t, Space space, Vec3 p) {
    if (space == Space::World)
        t.SetPosition(p);
    else
        t.SetLocalPosition(p);
}

// Colour targets die with the component that implements them.
Component* ColorOwner(ColorTarget& target, const char* kind) {
    // A cross-cast from the colour interface to the component side of the same object; it gives
    // null when the object is not a component.
    auto* owner = dynamic_cast<Component*>(&target);
    if (!owner) Log::Error("Tweens :: a {} needs a colour target that is a component", kind);
    return owner;
}

}  // namespace

// The lambdas hold a bare Transform pointer. What protects it is passing the owner as target: once
// that object is destroyed, Advance drops the tween before either lambda is called again. The
// other transform tweens here rely on the same rule.
TweenHandle TweenManager::Move(Transform& transform, Vec3 end, float duration, Space space) {
    Transform* t = &transform;
    return To<Vec3>(
        &t->Owner(), [t, space] { return Position(*t, space); },
        [t, space](Vec3 p) { SetPosition(*t, space, p); }, end, duration);
}

TweenHandle TweenManager::MoveAxis(Transform& transform, Axis axis, float end, float duration,
                                   Space space) {
    Transform* t = &transform;
    return To<float>(
        &t->Owner(),
        [t, space, axis] {
            Vec3 p = Position(*t, space);
            return Coordinate(p, axis);
        },
        [t, space, axis](float value) {
            // Read the position afresh on every update and replace one coordinate. If other code
            // moved y since the last frame, an x tween writes that new y back instead of an old
            // one.
            Vec3 p = Position(*t, space);
            Coordinate(p, axis) = value;
            SetPosition(*t, space, p);
        },
        end, duration);
}

TweenHandle TweenManager::Scale(Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    return To<Vec3>(
        &t->Owner(), [t] { return t->LocalScale(); }, [t](Vec3 s) { t->SetLocalScale(s); }, end,
        duration);
}

TweenHandle TweenManager::Scale(Transform& transform, float end, float duration) {
    // One number serves all three axes: an end of 2 becomes (2, 2, 2).
    return Scale(transform, Vec3(end, end, end), duration);
}

TweenHandle TweenManager::Rotate(Transform& transform, float degrees, float duration, Space space) {
    Transform* t = &transform;
    // The angle is tweened as a plain number, with no search for the shorter way round. If the
    // getter reads 350 and the end is 10, the value travels back by 340 degrees rather than on by
    // 20.
    return To<float>(
        &t->Owner(),
        [t, space] { return space == Space::World ? t->Rotation() : t->LocalRotation(); },
        [t, space](float r) {
            if (space == Space::World)
                t->SetRotation(r);
            else
                t->SetLocalRotation(r);
        },
        degrees, duration);
}

TweenHandle TweenManager::ShakePosition(Transform& transform, float duration, Vec3 strength,
                                        ShakeStyle style) {
    Transform* t = &transform;
    // The seed is drawn when the shake is made, not when it starts, so a delay does not change
    // which path it gets. Shakes work on local values, so the object still follows its parent
    // meanwhile.
    return Add(std::make_unique<ShakeTween>([t] { return t->LocalPosition(); },
                                            [t](Vec3 p) { t->SetLocalPosition(p); }, duration,
                                            strength, style, ShakeShape::Planar, NextSeed()),
               &t->Owner());
}

TweenHandle TweenManager::ShakeRotation(Transform& transform, float duration, float strength,
                                        ShakeStyle style) {
    Transform* t = &transform;
    // ShakeTween works on vectors, so the angle travels in z. A strength of 15 becomes (0, 0, 15),
    // and the setter reads back z alone.
    return Add(
        std::make_unique<ShakeTween>([t] { return Vec3(0, 0, t->LocalRotation()); },
                                     [t](Vec3 r) { t->SetLocalRotation(r.z); }, duration,
                                     Vec3(0, 0, strength), style, ShakeShape::PerAxis, NextSeed()),
        &t->Owner());
}

TweenHandle TweenManager::ShakeScale(Transform& transform, float duration, Vec3 strength,
                                     ShakeStyle style) {
    Transform* t = &transform;
    return Add(std::make_unique<ShakeTween>([t] { return t->LocalScale(); },
                                            [t](Vec3 s) { t->SetLocalScale(s); }, duration,
                                            strength, style, ShakeShape::PerAxis, NextSeed()),
               &t->Owner());
}

TweenHandle TweenManager::PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato,
                                     float elasticity) {
    Transform* t = &transform;
    // Takes no seed, so adding a punch does not alter the paths of the shakes made after it.
    return Add(std::make_unique<PunchTween>([t] { return t->LocalScale(); },
                                            [t](Vec3 s) { t->SetLocalScale(s); }, duration, punch,
                                            vibrato, elasticity),
               &t->Owner());
}

TweenHandle TweenManager::Fade(ColorTarget& target, float alpha, float duration) {
    Component* owner = ColorOwner(target, "fade");
    // The empty handle lets a caller go on chaining setters without a check; the error has already
    // been logged.
    if (!owner) return {};
    ColorTarget* c = &target;
    return To<float>(
        owner, [c] { return c->GetColor().a; },
        [c](float a) {
            // Start from the colour as it is now, so that changes other code makes to red, green
            // and blue during the fade survive.
            Color color = c->GetColor();
            color.a = a;
            c->SetColor(color);
        },
        alpha, duration);
}

TweenHandle TweenManager::ColorTo(ColorTarget& target, Color end, float duration) {
    Component* owner = ColorOwner(target, "colour tween");
    if (!owner) return {};
    ColorTarget* c = &target;
    // Writes all four channels, alpha included. If a Fade runs on the same target, both set alpha
    // each frame and the one later in the manager's list wins.
    return To<Color>(
        owner, [c] { return c->GetColor(); }, [c](Color color) { c->SetColor(color); }, end,
        duration);
}

TweenHandle TweenManager::Value(Ref<Object> target, float from, float to, float duration,
                                std::function<void(float)> setter) {
    // The getter just returns `from`, so no property is read. With SetRelative, `to` is taken as a
    // change from it: from 2 with to 3 ends at 5.
    return To<float>(
        target, [from] { return from; }, std::move(setter), to, duration);
}

TweenHandle TweenManager::Text(Ref<Object> target, std::function<void(std::string_view)> setter,
                               std::string text, float duration, TextMarkup markup) {
    // The text is moved into the tween, so the caller need not keep it. The setter receives a view
    // that owns no characters and must copy what it wants to keep after the call.
    return Add(std::make_unique<TextTween>(std::move(setter), std::move(text), duration, markup),
               target);
}

}  // namespace eng
