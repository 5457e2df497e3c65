#pragma once
// An option carousel: shows one of its option objects at a time and steps through them with its
// next and previous buttons (the optional selection button steps forward too), wrapping around
// at both ends when isCircleLoop is set and stopping at the ends otherwise, where it hides the
// button that leads nowhere. Scenes wire it. Main thread only.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace eng

namespace br {

class CustomSelectOptionUI : public eng::Component {
public:
    void Next();
    void Previous();
    // Only an index in range other than the current one; calls no action.
    void SetCurrentSelection(int index);
    int GetCurrentSelection() const { return currentIndex; }
    void RefreshButtons();
    void RefreshOptions();

    void Start() override;

    int currentIndex = -1;
    int optionCount = 0;
    bool isCircleLoop = false;
    std::vector<eng::Ref<eng::SceneObject>> optionObjs;
    eng::Ref<eng::ui::Button> btnNext;
    eng::Ref<eng::ui::Button> btnPrevious;
    eng::Ref<eng::ui::Button> btnSelection;  // optional
    std::function<void(int)> onNextAction;
    std::function<void(int)> onPreviousAction;
};

}  // namespace br
