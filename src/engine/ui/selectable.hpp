#pragma once
// The base of controls (buttons, toggles, sliders, input fields): an interactable flag that canvas
// groups above can override, and a colour tint on a target graphic (normal, pressed, disabled) that
// follows the control's state. Input arrives from the event system in the input phase; the tint
// is brought up to date then and in LateUpdate. Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/ui_events.hpp"

namespace eng::ui {

class Graphic;

struct ColorBlock {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // The own flag, and no canvas group above says otherwise.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    // The graphic that is tinted; the first graphic on the same object unless set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void RemapRefs(RefRemap& remap) override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);

    void UpdateTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
};

}  // namespace eng::ui
