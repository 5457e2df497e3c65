#pragma once
// Click sounds of the menus' buttons. ButtonSound plays the effect named like its type on every
// click of the button on its own object; ButtonController plays "clickText". Both find the button
// when they start. Main thread only; the sounds play in the input phase, with the click.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng::ui {
class Button;
}

namespace br {

// The numbers are the ones scenes store.
enum class ButtonSoundType : int { se_bt = 0, se_bt_ok = 1, se_bt_cancel = 2 };

// "se_bt", "se_bt_ok" or "se_bt_cancel"; an unknown value reads as "se_bt".
std::string_view ButtonSoundName(ButtonSoundType type);

class ButtonSound : public eng::Component {
public:
    ButtonSoundType buttonType = ButtonSoundType::se_bt;
    eng::Ref<eng::ui::Button> button;

    void Start() override;
    virtual void PlayButtonSound();
};

class ButtonController : public eng::Component {
public:
    static constexpr const char* kClickSound = "clickText";

    eng::Ref<eng::ui::Button> button;

    void Start() override;
    void OnButtonClick();
    // The text and the number are not used.
    void PlayClickSound(std::string_view text = {}, int number = 0);
};

}  // namespace br
