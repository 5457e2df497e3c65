#pragma once
// A toggle: a click flips it on or off and raises onValueChanged with the new state; its mark
// graphic is shown only while it is on. Main thread only.
#include "engine/core/handle.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/signal.hpp"

namespace eng::ui {

class Graphic;

class Toggle : public Cloneable<Toggle, Selectable>, public PointerClickHandler {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* Mark() const { return mark_.Get(); }
    void SetMark(Graphic* mark);

    void OnPointerClick(const PointerEvent& event) override;
    void RemapRefs(RefRemap& remap) override;

private:
    void ShowMark();

    bool isOn_ = false;
    Ref<Graphic> mark_;
};

}  // namespace eng::ui
