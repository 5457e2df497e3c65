/*
 * Gives graphics their shared hit test, colour and screen-space corners, all based on the owner's
 * transform.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng::ui {

RectTransform* Graphic::GetRectTransform() const {
    return Owner().GetComponent<RectTransform>();
}

const Canvas* Graphic::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(Vec2 worldPoint) const {
    const RectTransform* r = GetRectTransform();
    if (!r) return false;
    // Testing in local space lets a rotated or scaled graphic be hit by its real shape.
    Vec3 local = Owner().GetTransform().InverseTransformPoint(Vec3{worldPoint});
    return r->GetRect().Contains(local.XY());
}

Color Graphic::DrawColor(const DrawContext& context) const {
    Color c = color_ * tint_;
    // Group fading touches only alpha: 0.8 under a group at 0.5 draws at 0.4.
    c.a *= context.alpha;
    return c;
}

std::array<Vec2, 4> Graphic::ScreenQuad(const Rect& r, const DrawContext& context) const {
    Affine m = Owner().GetTransform().LocalToWorld();
    auto at = [&](float x, float y) {
        Vec3 w = m.Apply(Vec3{x, y, 0});
        return Vec2{w.x, context.screenHeight - w.y};
    };
    // Corners run around the rectangle from its local (x, y), not row by row.
    return {at(r.x, r.y), at(r.x + r.width, r.y), at(r.x + r.width, r.y + r.height),
            at(r.x, r.y + r.height)};
}

}  // namespace eng::ui
