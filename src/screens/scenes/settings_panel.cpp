/*
 * Builds the settings panel of a menu screen on a hidden, dimmed layer, with the button that opens
 * it. A SettingController on the layer receives the presses of the rows and delay buttons, and the
 * builder hands it the labels it is to write. Opening and closing pass it by: the two buttons only
 * switch the layer on and off, through a shared Ref. The layer is also offered by itself, as a
 * base for other panels.
 */
#include <functional>

#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rich_text.hpp"
#include "engine/ui/text.hpp"
#include "screens/menu_build.hpp"
#include "screens/scenes/menu_parts.hpp"
#include "screens/setting_controller.hpp"
#include "screens/widget_templates.hpp"

namespace br {
namespace {

using ui_build::Place;
namespace art = menu_build::art;

constexpr eng::Vec2 kPanelSize{500, 720};
constexpr float kRowWidth = 420;
// The rows are placed 95 units apart (215, 120, 25, -70), so this height leaves 11 between them.
constexpr float kRowHeight = 84;

// A switch row: a wide button whose caption is the setting's label.
eng::ui::Text& AddSwitchRow(eng::SceneObject& panel, const char* name, float y,
                            std::function<void()> onClick) {
    menu_build::ButtonLook look;
    look.frame = art::kWide;
    look.fontSize = 26;
    eng::ui::Button& row =
        menu_build::AddButton(panel, name, Place::Centered({kRowWidth, kRowHeight}, {0, y}), " ",
                              look, std::move(onClick));
    // AddButton returns the button and not its text, so the label is looked up among the children,
    // inactive ones included.
    auto* label = row.Owner().GetComponentInChildren<eng::ui::Text>(eng::IncludeInactive::Yes);
    // Lets the setting's text carry markup, such as a colour for part of the line.
    label->SetMarkup(eng::ui::Markup::Rich);
    return *label;
}

}  // namespace

eng::SceneObject& AddModalLayer(eng::SceneObject& screen, const char* name) {
    eng::ui::Image& layer = ui_build::AddPanel(screen, name, Place::Fill(), widget_look::kDim);
    // Hidden before it is returned; what the caller adds to it stays out of sight until the layer
    // is switched on.
    layer.Owner().SetActive(false);
    return layer.Owner();
}

void AddSettings(eng::SceneObject& screen, const Place& place) {
    eng::SceneObject& layer = AddModalLayer(screen, "SettingsPanel");
    eng::SceneObject& panel =
        menu_build::AddArt(layer, "Panel", Place::Centered(kPanelSize, {0, 20}), art::kWeekPanel,
                           widget_look::kPanel)
            .Owner();
    // The controller sits on the layer that is switched on and off, so it is inactive whenever the
    // panel is closed.
    auto* settings = layer.AddComponent<SettingController>();
    // Holds a plain pointer, which is enough because it is used only while this function runs; the
    // handlers that last are the ones Bind returns.
    const auto on = [settings](void (SettingController::*handler)()) {
        return menu_build::Bind(*settings, handler);
    };
    ui_build::LabelStyle heading;
    heading.fontSize = 40;
    ui_build::AddLabel(panel, "Heading", menu_build::AtTop({400, 70}, 40), "SETTINGS", heading)
        .SetStyle(eng::ui::FontStyle::Bold);

    settings->txtBGMusic =
        &AddSwitchRow(panel, "BgMusic", 215, on(&SettingController::OnBgMusicClick));
    settings->txtSfx = &AddSwitchRow(panel, "Sfx", 120, on(&SettingController::OnSfxClick));
    settings->txtVibration =
        &AddSwitchRow(panel, "Vibration", 25, on(&SettingController::OnVibrationClick));
    settings->txtOpponentNote =
        &AddSwitchRow(panel, "OpponentNote", -70, on(&SettingController::OnDisPlayOpNoteClick));

    ui_build::LabelStyle caption;
    caption.fontSize = 24;
    ui_build::AddLabel(panel, "DelayCaption", Place::Centered({420, 40}, {0, -150}), "NOTE DELAY",
                       caption);
    menu_build::ButtonLook minus;
    minus.frame = art::kBack;
    menu_build::AddButton(panel, "BtnMinusDelay", Place::Centered({84, 84}, {-150, -215}), "",
                          minus, on(&SettingController::OnMinusDelayTime));
    menu_build::ButtonLook plus;
    plus.frame = art::kNext;
    menu_build::AddButton(panel, "BtnAddDelay", Place::Centered({84, 84}, {150, -215}), "", plus,
                          on(&SettingController::OnAddDelayTime));
    ui_build::LabelStyle value;
    value.fontSize = 36;
    value.color = widget_look::kMint;
    // Stands between the two delay buttons: it spans -100 to 100, and their inner edges are at
    // -108 and 108.
    settings->txtDelayTime =
        &ui_build::AddLabel(panel, "TxtDelay", Place::Centered({200, 70}, {0, -215}), "", value);
    caption.fontSize = 20;
    caption.color = {1, 1, 1, 0.7f};
    ui_build::AddLabel(panel, "DelayHint", Place::Centered({440, 50}, {0, -285}),
                       "+ if notes arrive before the beat you hear", caption);

    menu_build::ButtonLook close;
    close.frame = art::kClose;
    close.sound = ButtonSoundType::se_bt_cancel;
    const eng::Ref<eng::SceneObject> shown = &layer;
    // The panel's corner is at (250, 360) from its centre, so this button of 80 units hangs 15
    // over both edges.
    menu_build::AddButton(panel, "BtnClose", Place::Centered({80, 80}, {225, 335}), "", close,
                          [shown] {
                              if (shown) shown->SetActive(false);
                          });

    menu_build::ButtonLook open;
    open.frame = art::kWide;
    open.fontSize = 30;
    // Placed on the screen and not on the layer, since it has to be visible while the layer is
    // hidden.
    menu_build::AddButton(screen, "BtnSettings", place, "SETTINGS", open, [shown] {
        if (shown) {
            // Things added to the screen after the layer would otherwise be drawn over it and take
            // its presses, so it is moved to the end each time it opens.
            shown->SetAsLastSibling();
            shown->SetActive(true);
        }
    });
}

}  // namespace br
