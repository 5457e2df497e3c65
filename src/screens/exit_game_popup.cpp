/*
 * Opens the panel from Update on the back key and wires its buttons in Awake; a button or panel
 * that is not set is skipped.
 */
#include "screens/exit_game_popup.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "platform/app/app_services.hpp"
#include "services/owned_callback.hpp"

namespace br {

void ExitGamePopup::Awake() {
    if (eng::ui::Button* yes = btnYes.Get()) yes->onClick.AddListener([] { plat::App().Quit(); });
    // Guarded with WhileAlive because the callback uses this; the yes callback captures nothing.
    if (eng::ui::Button* no = btnNo.Get())
        no->onClick.AddListener(WhileAlive(*this, [this] { Hide(); }));
}

void ExitGamePopup::Update() {
    const eng::Input* input = eng::Input::Current();
    if (input && input->BackPressed()) Show();
}

void ExitGamePopup::Show() {
    if (eng::SceneObject* panel = gShow.Get()) panel->SetActive(true);
}

void ExitGamePopup::Hide() {
    if (eng::SceneObject* panel = gShow.Get()) panel->SetActive(false);
}

}  // namespace br
