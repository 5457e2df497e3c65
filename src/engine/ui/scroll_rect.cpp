/*
 * Scrolls by changing the content's anchored position, with the limits worked out in the
 * viewport's own space. Drags, the glide, Clamp and the normalized setters each compute an offset
 * and pass it to MoveContent, which writes the position and raises onValueChanged. OnBeginDrag
 * records the start that OnDrag measures from. While the drag lasts LateUpdate samples the
 * content's speed, and afterwards it glides on with that speed.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng::ui {
namespace {

// Moves below this (viewport units) are no moves: they keep scroll and mirrored controls from
// echoing rounding errors back and forth.
constexpr float kMinMove = 0.001f;

// Axis 0 is x and 1 is y, so one loop can serve both directions.
float& On(Vec2& v, int axis) {
    return axis ? v.y : v.x;
}
float On(const Vec2& v, int axis) {
    return axis ? v.y : v.x;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
}

// The result can still be null when the scroll view's object has no RectTransform, so callers
// check it.
RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return Owner().GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = Viewport();
    return v ? v->GetRect() : Rect{};
}

// Takes the content's world corners into viewport space and encloses them, so a scale or rotation
// between the two is accounted for. Without content or viewport the result is an empty rectangle.
Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content_.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return {};
    Affine toView = v->Owner().GetTransform().WorldToLocal();
    auto corners = c->WorldCorners();
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Vec2 p = toView.Apply(Vec3{corners[i]}).XY();
        // The first corner seeds the extents; starting from the zeros would always pull the origin
        // into the box.
        x0 = i ? std::min(x0, p.x) : p.x;
        x1 = i ? std::max(x1, p.x) : p.x;
        y0 = i ? std::min(y0, p.y) : p.y;
        y1 = i ? std::max(y1, p.y) : p.y;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect ScrollRect::AdjustedContentBounds() const {
    Rect view = ViewBounds();
    Rect content = ContentBounds();
    RectTransform* c = content_.Get();
    Vec2 pivot = c ? c->Pivot() : Vec2{0.5f, 0.5f};
    if (content.width < view.width) {
        float excess = view.width - content.width;
        content.x -= excess * pivot.x;
        content.width = view.width;
    }
    // With a view 100 high, content 60 high and pivot y 1, the excess of 40 is added below, so the
    // content's top edge is what the limits hold against the viewport's top.
    if (content.height < view.height) {
        float excess = view.height - content.height;
        content.y -= excess * pivot.y;
        content.height = view.height;
    }
    return content;
}

// Returns the offset corrected so that the moved content still covers the view. For a view from 0
// to 100 and content from -50 to 150, an offset of 80 would put the left edge at 30; the fix of
// -30 leaves 50.
Vec2 ScrollRect::ClampOffset(Vec2 offset) const {
    Rect view = ViewBounds();
    Rect content = AdjustedContentBounds();
    content.x += offset.x;
    content.y += offset.y;
    Vec2 fix{};
    const Vec2 viewMin{view.x, view.y}, viewMax{view.x + view.width, view.y + view.height};
    const Vec2 contentMin{content.x, content.y};
    const Vec2 contentMax{content.x + content.width, content.y + content.height};
    for (int axis = 0; axis < 2; ++axis) {
        // A negative minOffset is a gap at the low end, a positive maxOffset one at the high end.
        // The adjusted content is at least as large as the view, so both cannot occur together.
        float minOffset = On(viewMin, axis) - On(contentMin, axis);
        float maxOffset = On(viewMax, axis) - On(contentMax, axis);
        if (minOffset < -kMinMove)
            On(fix, axis) = minOffset;
        else if (maxOffset > kMinMove)
            On(fix, axis) = maxOffset;
    }
    return offset + fix;
}

// Applies no limits itself: callers pass an offset that is already clamped or derived from a
// clamped position.
void ScrollRect::MoveContent(Vec2 offset) {
    RectTransform* c = content_.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return;
    if (!horizontal_) offset.x = 0;
    if (!vertical_) offset.y = 0;
    if (std::abs(offset.x) < kMinMove && std::abs(offset.y) < kMinMove) return;
    // From viewport space to the space the content's anchored position lives in.
    Vec3 world = v->Owner().GetTransform().LocalToWorld().ApplyVector(Vec3{offset});
    // The offset goes through world space because the content's parent need not be the viewport
    // and may have another scale.
    SceneObject* parent = c->Owner().Parent();
    Vec2 local =
        parent ? parent->GetTransform().WorldToLocal().ApplyVector(world).XY() : world.XY();
    c->SetAnchoredPosition(c->AnchoredPosition() + local);
    Vec2 now = NormalizedPosition();
    if (now != notified_) {
        // Stored before the call, so a listener that scrolls this view again is compared with the
        // current position.
        notified_ = now;
        onValueChanged.Invoke(now);
    }
}

// A zero offset comes back as just the correction needed, which is nothing when the content is
// within its limits.
void ScrollRect::Clamp() {
    MoveContent(ClampOffset({}));
}

// For a view from 0 to 100 and content from -50 to 150, 100 units are hidden and 50 of them lie to
// the left, which gives 0.5.
Vec2 ScrollRect::NormalizedPosition() const {
    Rect view = ViewBounds();
    Rect content = AdjustedContentBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float viewMin = axis ? view.y : view.x;
        float contentMin = axis ? content.y : content.x;
        float hidden = axis ? content.height - view.height : content.width - view.width;
        // With nothing hidden there is no range to divide by, so the result is one of the two
        // ends.
        On(out, axis) = hidden <= kMinMove ? (viewMin > contentMin + kMinMove ? 1.0f : 0.0f)
                                           : (viewMin - contentMin) / hidden;
    }
    return out;
}

// The inverse of NormalizedPosition: 0.25 with 200 units hidden puts the content's low edge 50
// before the view's. The velocity is left alone, so a glide under way continues from the new
// place.
void ScrollRect::SetNormalizedAxis(int axis, float value) {
    Rect view = ViewBounds();
    Rect content = AdjustedContentBounds();
    float hidden = axis ? content.height - view.height : content.width - view.width;
    float viewMin = axis ? view.y : view.x;
    float contentMin = axis ? content.y : content.x;
    float target = viewMin - std::clamp(value, 0.0f, 1.0f) * std::max(0.0f, hidden);
    Vec2 offset{};
    On(offset, axis) = target - contentMin;
    MoveContent(offset);
}

// Each axis moves separately, so listeners may be called twice, the first time with the new x and
// the old y.
void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedAxis(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedAxis(1, value);
}

Vec2 ScrollRect::PointerInView(Vec2 screen) const {
    RectTransform* v = Viewport();
    if (!v) return {};
    Vec2 world = Canvas::ScreenToWorld(screen);
    return v->Owner().GetTransform().InverseTransformPoint(Vec3{world}).XY();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!content_) return;
    dragging_ = true;
    velocity_ = {};
    // Measured from the press, so the content stays under the finger once the drag begins.
    dragStartPointer_ = PointerInView(event.pressPosition);
    Rect content = ContentBounds();
    dragStartContent_ = {content.x, content.y};
    // Restarts the speed samples; otherwise the first one would span the time since the previous
    // drag.
    lastDragContent_ = dragStartContent_;
    lastDragTime_ = GetWorld().GetTime().unscaledTime;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    Vec2 pointer = PointerInView(event.position);
    // Measured from the start of the drag rather than from the last event, so a pointer that goes
    // past an end and returns meets the content at the same point again.
    Vec2 target = dragStartContent_ + (pointer - dragStartPointer_);
    Rect content = ContentBounds();
    Vec2 offset = target - Vec2{content.x, content.y};
    // Locked axes are zeroed before clamping, so the limits are checked for the move that will
    // really happen.
    if (!horizontal_) offset.x = 0;
    if (!vertical_) offset.y = 0;
    MoveContent(ClampOffset(offset));
}

// The velocity is kept, as the glide in LateUpdate starts from it.
void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    if (!content_) return;
    const double now = GetWorld().GetTime().unscaledTime;
    const float dt = static_cast<float>(GetWorld().GetTime().unscaledDeltaTime);
    Rect content = ContentBounds();
    Vec2 at{content.x, content.y};
    if (dragging_) {
        // The speed of the last frames of the drag, smoothed, is what the glide starts with.
        double span = now - lastDragTime_;
        if (inertia_ && span > 0) {
            Vec2 speed = (at - lastDragContent_) / static_cast<float>(span);
            // The weight grows with the time covered: 0.02 s blends in a fifth of the new speed,
            // 0.1 s or more replaces the old one. Holding still before release therefore lets the
            // speed fade.
            float k = std::min(1.0f, static_cast<float>(span) * 10);
            velocity_ = velocity_ + (speed - velocity_) * k;
        }
        lastDragContent_ = at;
        lastDragTime_ = now;
        return;
    }
    if (!inertia_ || dt <= 0 || (velocity_.x == 0 && velocity_.y == 0)) return;
    Vec2 step = velocity_ * dt;
    Vec2 clamped = ClampOffset(step);
    // Running into an end stops the glide on that axis.
    if (std::abs(clamped.x - step.x) > kMinMove) velocity_.x = 0;
    if (std::abs(clamped.y - step.y) > kMinMove) velocity_.y = 0;
    MoveContent(clamped);
    // The power makes the slowdown independent of the frame rate: at 0.135, two steps of half a
    // second keep about 0.367 each, together 0.135.
    float keep = std::pow(decelerationRate_, dt);
    velocity_ = velocity_ * keep;
    // The decay alone would only approach zero; this cut ends the glide and lets the early return
    // above take over.
    if (velocity_.Length() < 1) velocity_ = {};
}

void ScrollRect::RemapRefs(RefRemap& remap) {
    remap.Remap(content_);
    remap.Remap(viewport_);
}

}  // namespace eng::ui
