/*
 * Steps currentIndex through the options and makes the objects and buttons follow it. Start wires
 * the buttons to Next and Previous, which move the index, refresh both displays and only then call
 * their action with the new index.
 */
#include "screens/custom_select_option_ui.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "services/owned_callback.hpp"

namespace br {
namespace {

void ShowButton(const eng::Ref<eng::ui::Button>& button, bool shown) {
    if (eng::ui::Button* b = button.Get()) b->Owner().SetActive(shown);
}

}  // namespace

void CustomSelectOptionUI::Start() {
    // The stepping limits use this count, taken once, so options added later are not reached by
    // Next.
    optionCount = static_cast<int>(optionObjs.size());
    auto next = WhileAlive(*this, [this] { Next(); });
    if (eng::ui::Button* b = btnNext.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(next);
    }
    if (eng::ui::Button* b = btnPrevious.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(WhileAlive(*this, [this] { Previous(); }));
    }
    if (eng::ui::Button* b = btnSelection.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(next);
    }
    // currentIndex starts at -1, so index 0 counts as a change and gets the first option and the
    // buttons drawn.
    SetCurrentSelection(0);
}

void CustomSelectOptionUI::Next() {
    // No options, nothing to step to.
    if (optionCount <= 0) return;
    if (!isCircleLoop && currentIndex >= optionCount - 1) return;
    // With 3 options, index 2 steps to 0, since 2 + 1 equals the count.
    currentIndex = currentIndex + 1 == optionCount ? 0 : currentIndex + 1;
    RefreshButtons();
    RefreshOptions();
    if (onNextAction) onNextAction(currentIndex);
}

void CustomSelectOptionUI::Previous() {
    if (optionCount <= 0) return;
    if (!isCircleLoop && currentIndex <= 0) return;
    // With 3 options, index 0 steps back to 2.
    currentIndex = currentIndex - 1 < 0 ? optionCount - 1 : currentIndex - 1;
    RefreshButtons();
    RefreshOptions();
    if (onPreviousAction) onPreviousAction(currentIndex);
}

void CustomSelectOptionUI::SetCurrentSelection(int index) {
    if (index < 0 || index >= optionCount || index == currentIndex) return;
    currentIndex = index;
    RefreshOptions();
    RefreshButtons();
}

void CustomSelectOptionUI::RefreshOptions() {
    for (int i = 0; i < static_cast<int>(optionObjs.size()); ++i)
        if (eng::SceneObject* option = optionObjs[i].Get()) option->SetActive(i == currentIndex);
}

void CustomSelectOptionUI::RefreshButtons() {
    if (isCircleLoop) return;
    // A single option hides both buttons: 0 < 0 and 0 > 0 are both false.
    ShowButton(btnNext, currentIndex < optionCount - 1);
    ShowButton(btnPrevious, currentIndex > 0);
}

}  // namespace br
