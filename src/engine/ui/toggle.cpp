/*
 * The setters and SetMark end in ShowMark, so the mark's enabled state follows isOn_; only SetIsOn
 * raises the signal, after state and mark have changed, and an equal value raises nothing.
 */
#include "engine/ui/toggle.hpp"

#include "engine/core/template.hpp"
#include "engine/ui/graphic.hpp"

namespace eng::ui {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowMark();
}

void Toggle::SetMark(Graphic* mark) {
    mark_ = mark;
    ShowMark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::RemapRefs(RefRemap& remap) {
    Selectable::RemapRefs(remap);
    remap.Remap(mark_);
}

void Toggle::ShowMark() {
    if (Graphic* g = mark_.Get()) g->SetEnabled(isOn_);
}

}  // namespace eng::ui
