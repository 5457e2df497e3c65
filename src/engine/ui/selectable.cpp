/*
 * Keeps a control's tint in step with its state. Setters and pointer handlers change their field
 * and then call UpdateTint, which picks the colour afresh. LateUpdate repeats this, so a change in
 * a canvas group above shows without any call to the control.
 */
#include "engine/ui/selectable.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"

namespace eng::ui {

// The pressed state is not copied, so a copy of a held control starts released.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_),
      colors_(other.colors_) {}

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    // Drops the press, so enabling the control again does not bring back the pressed colour.
    if (!value) pressed_ = false;
    UpdateTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(Owner());
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic_.Get()) return g;
    return Owner().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    UpdateTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    UpdateTint();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    UpdateTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    UpdateTint();
}

void Selectable::OnEnable() {
    UpdateTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    // Removes the control's tint from the graphic, which may outlast it on screen; OnEnable
    // applies it again.
    if (Graphic* g = TargetGraphic()) g->SetTint(Color::White());
}

void Selectable::LateUpdate() {
    UpdateTint();
}

void Selectable::RemapRefs(RefRemap& remap) {
    remap.Remap(targetGraphic_);
}

// Disabled wins over pressed, so a group that blocks the control in mid-press shows at once.
void Selectable::UpdateTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    if (!IsInteractable())
        g->SetTint(colors_.disabled);
    else
        g->SetTint(pressed_ ? colors_.pressed : colors_.normal);
}

}  // namespace eng::ui
