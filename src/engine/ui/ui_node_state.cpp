/*
 * Folds CanvasGroup and RectMask components into a UiNodeState passed by value, so one branch of a
 * walk never alters another's. EnterGroup multiplies alpha and can turn raycast blocking off but
 * not on again; EnterMask narrows the clip. StateAbove chains both from the root down.
 */
#include "engine/ui/ui_node_state.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng::ui {
namespace {

// A rotated rectangle yields the axis-aligned box around its corners, which is larger than the
// rectangle itself.
Rect Bounds(const RectTransform& r) {
    auto corners = r.WorldCorners();
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width);
    float y1 = std::min(a.y + a.height, b.y + b.height);
    // Disjoint spans clamp to 0: x from 0 to 10 against 20 to 30 gives x0 = 20, x1 = 10 and width
    // 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

UiNodeState EnterGroup(const SceneObject& object, UiNodeState state) {
    for (const auto& c : object.Components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->Enabled()) {
            state.alpha *= g->Alpha();
            state.blocksRaycasts = state.blocksRaycasts && g->BlocksRaycasts();
        }
    return state;
}

UiNodeState EnterMask(const SceneObject& object, UiNodeState state) {
    const auto* mask = object.GetComponent<RectMask>();
    if (!mask || !mask->Enabled()) return state;
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return state;
    Rect bounds = Bounds(*rect);
    // Until clipped is set the clip means nothing, so the first mask replaces it.
    state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
    state.clipped = true;
    return state;
}

bool IsOwnLayer(const SceneObject& object) {
    const auto* c = object.GetComponent<Canvas>();
    return c && c->IsActiveAndEnabled() && c->IsLayer();
}

UiNodeState StateAbove(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (!parent) return {};
    return EnterMask(*parent, EnterGroup(*parent, StateAbove(*parent)));
}

}  // namespace eng::ui
