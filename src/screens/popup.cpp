/*
 * Shows and hides a panel by moving its rectangle between two marker rectangles, with isShowing
 * recording the last request. A missing marker leaves the panel where it is, yet the flag still
 * changes.
 */
#include "screens/popup.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace br {

void Popup::Start() {
    init();
    if (!popup) popup = &Owner();
}

void Popup::init() {
    rectTransform = Owner().GetComponent<eng::ui::RectTransform>();
    isShowing = false;
}

void Popup::showPopup() {
    if (eng::SceneObject* panel = popup.Get(); panel && !panel->ActiveSelf())
        panel->SetActive(true);
    // showPopup may be called before Start has run init, so the rectangle is looked up here as
    // well.
    if (!rectTransform) rectTransform = Owner().GetComponent<eng::ui::RectTransform>();
    if (eng::ui::RectTransform* place = showPos.Get()) MoveGuiElement(place->AnchoredPosition());
    isShowing = true;
}

void Popup::hidePopup() {
    // Only a warning: MoveGuiElement then does nothing and the popup still counts as hidden.
    if (!rectTransform) eng::Log::Warning("Popup :: {} is hidden before it was set up", Name());
    if (eng::ui::RectTransform* place = hidePos.Get()) MoveGuiElement(place->AnchoredPosition());
    isShowing = false;
}

void Popup::ReShow() {
    StartRoutine(ReShowRoutine());
}

void Popup::MoveGuiElement(eng::Vec2 position) {
    if (eng::ui::RectTransform* rect = rectTransform.Get()) rect->SetAnchoredPosition(position);
}

eng::Routine Popup::ReShowRoutine() {
    hidePopup();
    co_await eng::WaitForSeconds{kReShowSeconds};
    showPopup();
}

}  // namespace br
