/*
 * Keeps a number inside a range and mirrors it in the anchors of two rectangles. Value changes,
 * from code or from the pointer, go through Set, which clamps, stores, redraws and then notifies.
 * UpdateVisuals turns the value into a fraction of the range and SetFromPointer turns a place back
 * into one, so the two must treat direction alike.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng::ui {

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    maxValue_ = max;
    // A value of 0.5 under a new range of 2..5 becomes 2 and is announced; one that still fits is
    // only redrawn.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // The limits may be given in falling order, while std::clamp needs the lower one first.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float v = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    float v = Clamp(value);
    bool changed = v != value_;
    // Stored and drawn before the signal, so a listener that reads the slider or sets it again
    // finds it up to date.
    value_ = v;
    // Redrawn even for an unchanged value, since a new range moves its fraction.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

float Slider::NormalizedValue() const {
    if (maxValue_ == minValue_) return 0;
    // Falling limits work too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

bool Slider::Vertical() const {
    return direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float v = NormalizedValue();
    const int axis = Vertical() ? 1 : 0;
    // Writes one axis only; the anchors across the slider keep what they were given.
    auto set = [axis](Vec2& p, float x) { (axis ? p.y : p.x) = x; };
    if (RectTransform* fill = fillRect_.Get()) {
        // At v = 0.25 the fill spans 0..0.25, or 0.75..1 when reversed.
        Vec2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
        set(lo, Reversed() ? 1 - v : 0);
        set(hi, Reversed() ? 1 : v);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vec2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
        float at = Reversed() ? 1 - v : v;
        set(lo, at);
        set(hi, at);
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(Vec2 screenPosition) {
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect_.Get()) area = h->ParentRect();
    if (!area)
        if (RectTransform* f = fillRect_.Get()) area = f->ParentRect();
    if (!area) area = Owner().GetComponent<RectTransform>();
    if (!area) return;
    Vec2 world = Canvas::ScreenToWorld(screenPosition);
    Vec2 local = area->Owner().GetTransform().InverseTransformPoint(Vec3{world}).XY();
    Rect r = area->GetRect();
    // With r.x = -100 and a width of 200, a local x of 50 gives 0.75. An area without size gives 0
    // instead of a division by zero.
    float t = Vertical() ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                         : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    // Undoes the mirroring of UpdateVisuals: a reversed 0.75 is stored as 0.25 and drawn at 0.75
    // again, under the pointer.
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event.position);
}

// Works from the absolute position, not from movement, so skipped events cause no drift.
void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::RemapRefs(RefRemap& remap) {
    Selectable::RemapRefs(remap);
    remap.Remap(fillRect_);
    remap.Remap(handleRect_);
}

}  // namespace eng::ui
