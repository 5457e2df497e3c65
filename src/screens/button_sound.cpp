/*
 * At start each component looks up the button on its own object and hooks a member function to its
 * click; the click then goes to scene_change::PlaySound with a sound name. Listen holds the wiring
 * both components share.
 */
#include "screens/button_sound.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "screens/scene_change.hpp"

namespace br {
namespace {

// The button on the component's own object, with the listener added; empty (logged) without one.
template <class C>
eng::Ref<eng::ui::Button> Listen(C& component, void (C::*onClick)()) {
    auto* button = component.Owner().template GetComponent<eng::ui::Button>();
    if (!button) {
        eng::Log::Warning("Button sound :: {} has no button", component.Owner().Name());
        return {};
    }
    // The listener holds a reference instead of a bare pointer, so a click that comes after the
    // component is gone does nothing.
    const eng::Ref<C> self = &component;
    button->onClick.AddListener([self, onClick] {
        if (C* c = self.Get()) (c->*onClick)();
    });
    return button;
}

}  // namespace

std::string_view ButtonSoundName(ButtonSoundType type) {
    switch (type) {
        case ButtonSoundType::se_bt_ok:
            return "se_bt_ok";
        case ButtonSoundType::se_bt_cancel:
            return "se_bt_cancel";
        case ButtonSoundType::se_bt:
            break;
    }
    return "se_bt";
}

void ButtonSound::Start() {
    // The call through the member pointer is virtual, so a subclass that overrides PlayButtonSound
    // gets the click.
    button = Listen(*this, &ButtonSound::PlayButtonSound);
}

void ButtonSound::PlayButtonSound() {
    scene_change::PlaySound(ButtonSoundName(buttonType));
}

void ButtonController::Start() {
    button = Listen(*this, &ButtonController::OnButtonClick);
}

void ButtonController::OnButtonClick() {
    PlayClickSound();
}

void ButtonController::PlayClickSound(std::string_view, int) {
    scene_change::PlaySound(kClickSound);
}

}  // namespace br
