#pragma once
// A button: raises onClick when a press that began on it is released over it, while it is
// interactable. Dragging away (a scroll view taking the drag) or releasing elsewhere is no click.
// Main thread only; onClick is raised in the input phase.
#include "engine/ui/selectable.hpp"
#include "engine/ui/signal.hpp"

namespace eng::ui {

class Button : public Cloneable<Button, Selectable>, public PointerClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace eng::ui
