// "ModeSelect" and "WeekSelect": the mode-select screen, the second opened on its week panel.
#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/string_utils.hpp"
#include "screens/menu_build.hpp"
#include "screens/mode_select_controller.hpp"
#include "screens/scene_change.hpp"
#include "screens/scenes/level_select_scene.hpp"
#include "screens/scenes/menu_parts.hpp"
#include "screens/scenes/menu_scene_builders.hpp"
#include "screens/select_mode.hpp"
#include "screens/week_select.hpp"
#include "screens/widget_templates.hpp"

namespace br {
namespace {

using ui_build::Place;
namespace art = menu_build::art;

// Four mode buttons share this size and stand 120 units apart (250, 130, 10, -110), which leaves
// 20 units between one and the next.
constexpr eng::Vec2 kModeButton{420, 100};
// The difficulty names in the picker, by difficulty, in their colours.
const struct {
    const char* text;
    eng::Color color;
} kDifficultyLooks[] = {{"EASY", widget_look::kMint},
                        {"NORMAL", {0.98f, 0.82f, 0.36f, 1}},
                        {"HARD", widget_look::kBerry}};

// A mode button; one that leads on plays the confirm sound through its action, not its own.
menu_build::ButtonLook ModeLook(bool confirms = true) {
    // The confirming buttons get no sound here, since a second one would play on top of the sound
    // of their action. CHARACTERS passes false and so carries its own.
    menu_build::ButtonLook look;
    look.fontSize = 36;
    look.sound = confirms ? std::nullopt : std::optional(ButtonSoundType::se_bt_ok);
    return look;
}

// Builds the row and hangs SelectMode on it, then gives the controller that picker. The arrows
// call the picker directly and do not pass through the controller.
void AddDifficultyPicker(eng::SceneObject& screen, ModeSelectController& controller) {
    eng::SceneObject& row =
        ui_build::AddRect(screen, "SelectMode", menu_build::AtBottom({520, 100}, 250));
    auto* picker = row.AddComponent<SelectMode>();
    controller.selectMode = picker;
    ui_build::LabelStyle caption;
    caption.fontSize = 24;
    caption.color = {1, 1, 1, 0.75f};
    ui_build::AddLabel(row, "Caption", Place::Centered({300, 40}, {0, 70}), "DIFFICULTY", caption);
    // The field is only a backing, so it lets presses through.
    ui_build::AddPanel(row, "Field", Place::Centered({260, 76}), widget_look::kPanel)
        .SetRaycastTarget(false);
    ui_build::LabelStyle name;
    name.fontSize = 40;
    // The three names are laid on the same spot, and their objects go into the picker's list in
    // table order. A name's place in that list is thus its difficulty: EASY 0, NORMAL 1, HARD 2.
    // Reordering the table would change what the picker's index means.
    for (const auto& look : kDifficultyLooks) {
        name.color = look.color;
        eng::ui::Text& label =
            ui_build::AddLabel(row, look.text, Place::Centered({260, 76}), look.text, name);
        label.SetStyle(eng::ui::FontStyle::Bold);
        picker->listDifficultMode.emplace_back(&label.Owner());
    }
    menu_build::ButtonLook previous;
    previous.frame = art::kBack;
    menu_build::AddButton(row, "BtnPrevMode", Place::Centered({88, 88}, {-200, 0}), "", previous,
                          menu_build::Bind(*picker, &SelectMode::PreviousMode));
    menu_build::ButtonLook next;
    next.frame = art::kNext;
    menu_build::AddButton(row, "BtnNextMode", Place::Centered({88, 88}, {200, 0}), "", next,
                          menu_build::Bind(*picker, &SelectMode::NextMode));
}

// The event's button, named after the event; its scene is named by the event id.
void AddEventButton(eng::SceneObject& screen, ModeSelectController& controller, float y) {
    const LevelController* levels = LevelController::ins.Get();
    // Stays null when there is no level controller or it has no event song data. The button is
    // built all the same, with the caption EVENT and an empty scene name.
    const EventData* event =
        levels && levels->eventSongData ? &levels->eventSongData->eventData : nullptr;
    const std::string caption = event && !event->eventName.empty()
                                    ? StringUtils::ToUpperInvariant(event->eventName)
                                    : std::string("EVENT");
    // A copy, because the click handler outlives this function and should not hold a pointer into
    // the controller's data.
    const std::string scene = event ? event->eventId : std::string();
    const eng::Ref<ModeSelectController> self = &controller;
    // The handler keeps a Ref and tests it at the click, so a press after the controller is gone
    // does nothing.
    menu_build::AddButton(screen, "BtnEvent", Place::Centered(kModeButton, {0, y}), caption,
                          ModeLook(), [self, scene] {
                              if (self) self->OnClickEvent(scene);
                          });
}

// Both scenes are built from this one function and differ only in what is shown at the start. The
// controller is made first because the buttons, picker and week panel are all wired to it.
ModeSelectController& BuildModeSelect(eng::World& world) {
    eng::SceneObject& screen = menu_build::MakeScreen(world, "ModeSelectCanvas");
    auto* controller = screen.AddComponent<ModeSelectController>();
    menu_build::AddTitle(screen, "SELECT MODE");
    menu_build::AddBackButton(screen,
                              menu_build::Bind(*controller, &ModeSelectController::OnClickHome));

    menu_build::AddButton(screen, "BtnStory", Place::Centered(kModeButton, {0, 250}), "STORY MODE",
                          ModeLook(),
                          menu_build::Bind(*controller, &ModeSelectController::OnClickStoryMode));
    menu_build::AddButton(screen, "BtnFreePlay", Place::Centered(kModeButton, {0, 130}),
                          "FREE PLAY", ModeLook(),
                          menu_build::Bind(*controller, &ModeSelectController::OnClickFreePlay));
    AddEventButton(screen, *controller, 10);
    // Character selection is a screen of its own, opened at once.
    eng::ui::Button& characters = menu_build::AddButton(
        screen, "BtnCharacters", Place::Centered(kModeButton, {0, -110}), "CHARACTERS",
        ModeLook(false), [] { scene_change::LoadSceneNow(kCharacterSelectScene); });
    // The controller is given the button's object, not the Button component.
    controller->gCharacterButton = &characters.Owner();

    // The two panels come after the buttons, so that as later siblings they cover them. The week
    // panel also follows the settings layer, which moves itself to the end when it is opened.
    AddDifficultyPicker(screen, *controller);
    AddSettings(screen, menu_build::AtBottom({320, 90}, 110));
    controller->weekSelect = &AddWeekPanel(screen, *controller);
    return *controller;
}

}  // namespace

void BuildModeSelectScene(eng::World& world) {
    BuildModeSelect(world);
}

void BuildWeekSelectScene(eng::World& world) {
    ModeSelectController& controller = BuildModeSelect(world);
    // The panel is built hidden by AddWeekPanel, so showing it here is the whole difference from
    // mode select.
    if (WeekSelect* week = controller.weekSelect.Get()) week->Owner().SetActive(true);
}

}  // namespace br
