#pragma once
// A slider: a value between a minimum and a maximum (whole numbers optional) shown by a fill
// rectangle that stretches from the start to the value and a handle rectangle that sits at it.
// A press or a drag on it sets the value from the pointer, measured across the handle's parent
// (else the fill's parent, else the slider's own rectangle). onValueChanged is raised when the
// value changes, in the input phase or in the setter's caller. Main thread only.
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/signal.hpp"

namespace eng::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Cloneable<Slider, Selectable>, public DragHandler {
public:
    Signal<float> onValueChanged;

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range, 0..1.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;
    void OnEnable() override;
    void RemapRefs(RefRemap& remap) override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vec2 screenPosition);
    bool Reversed() const;
    bool Vertical() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float value_ = 0;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
};

}  // namespace eng::ui
