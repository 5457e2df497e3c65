#pragma once
// Asks whether to leave the game when the platform's back key goes down (Escape on a desktop):
// the yes button quits the application, the no button hides the panel again. A press while the
// panel is shown changes nothing. Sits on an active object; the panel (gShow) starts hidden.
// Built from the template "ExitGamePopup" or placed by a scene. Main thread only; the key is
// read in Update.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace eng

namespace br {

class ExitGamePopup : public eng::Component {
public:
    static constexpr const char* kTemplateName = "ExitGamePopup";

    void Show();
    void Hide();

    void Awake() override;
    void Update() override;

    eng::Ref<eng::ui::Button> btnYes;
    eng::Ref<eng::ui::Button> btnNo;
    eng::Ref<eng::SceneObject> gShow;
};

}  // namespace br
