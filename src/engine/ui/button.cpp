/*
 * Passes a click on to onClick only while the button is interactable.
 */
#include "engine/ui/button.hpp"

namespace eng::ui {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace eng::ui
