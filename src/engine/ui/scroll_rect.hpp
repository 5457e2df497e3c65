#pragma once
// A scroll view: a content rectangle moved inside a viewport rectangle (its own by default) by
// dragging, horizontally, vertically or both, and kept from leaving the viewport: content larger
// than the viewport always covers it, smaller content rests at its pivot's side. After a drag
// the content glides on and slows down (inertia, in real time). The normalized position is 0..1
// per axis: 0 is the left or bottom end, 1 the right or top end. onValueChanged is raised with
// the normalized position whenever the content moves. Drags arrive in the input phase; the glide
// runs in LateUpdate. Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/signal.hpp"
#include "engine/ui/ui_events.hpp"

namespace eng::ui {

class RectTransform;

class ScrollRect : public Cloneable<ScrollRect>, public DragHandler {
public:
    Signal<Vec2> onValueChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    // The viewport, or the scroll view's own rectangle.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    // The share of speed kept after one second of gliding.
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    // The viewport's rectangle and the content's bounds, in the viewport's space.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // Moves the content back inside its limits now (after its size changed).
    void Clamp();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void LateUpdate() override;
    void RemapRefs(RefRemap& remap) override;

private:
    // The content's bounds as the limits see them: grown to the viewport's size around its pivot
    // when smaller.
    Rect AdjustedContentBounds() const;
    Vec2 ClampOffset(Vec2 offsetInView) const;
    // Moves the content by an offset in viewport space.
    void MoveContent(Vec2 offset);
    void SetNormalizedAxis(int axis, float value);
    Vec2 PointerInView(Vec2 screen) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    bool dragging_ = false;
    Vec2 dragStartPointer_;
    Vec2 dragStartContent_;  // content bounds' origin in viewport space when the drag began
    Vec2 velocity_;          // viewport units per second
    Vec2 lastDragContent_;
    double lastDragTime_ = 0;
    Vec2 notified_{-1, -1};
};

}  // namespace eng::ui
