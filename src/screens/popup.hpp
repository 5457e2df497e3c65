#pragma once
// A panel that jumps between two places: the anchored positions of its hidePos and showPos
// rectangles. showPopup also activates the panel object (`popup`, the popup's own object unless
// set); hidePopup only moves it away. The rating popup builds on it. Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng {
class SceneObject;
namespace ui {
class RectTransform;
}
}  // namespace eng

namespace br {

class Popup : public eng::Component {
public:
    static constexpr float kReShowSeconds = 0.2f;

    void init();
    void showPopup();
    void hidePopup();
    // Hides, then shows again 0.2 s of game time later.
    void ReShow();
    void MoveGuiElement(eng::Vec2 position);
    bool isShow() const { return isShowing; }

    void Start() override;

    eng::Ref<eng::ui::RectTransform> hidePos;
    eng::Ref<eng::ui::RectTransform> showPos;
    eng::Ref<eng::SceneObject> popup;
    eng::Ref<eng::ui::RectTransform> rectTransform;
    bool isShowing = false;

private:
    eng::Routine ReShowRoutine();
};

}  // namespace br
