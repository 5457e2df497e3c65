#include "screens/dialog_templates.hpp"

#include <memory>

#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "screens/dialog.hpp"
#include "screens/icon_sprite.hpp"
#include "screens/menu_build.hpp"
#include "screens/ui_build.hpp"
#include "screens/widget_templates.hpp"

namespace br {
namespace {

using ui_build::Place;
namespace look = widget_look;

// Over the screens, under the battle's HUD (10): its pause button and the skip of the start
// animations stay in reach while a dialogue is up.
constexpr int kDialogOrder = 5;
// At the top, under the battle's top bar: the notes' tap line along the bottom stays in view.
constexpr eng::Vec2 kPanelSize{600, 280};
constexpr float kPanelTop = 120;
constexpr eng::Vec2 kPortraitSize{180, 180};

// The texts the templates carry themselves.
constexpr const char* kOpponentNoteText =
    ":coach_pip:See the arrows on my side? Those are mine: I sing them, you never tap them.\n"
    ":coach_pip:Keep your eyes on your own lanes and let me handle the rest!\n";
constexpr const char* kTryWeekText =
    ":coach_pip:Tough week, huh? That was your one free try of it.\n"
    ":coach_pip:Beat the weeks before it to open it for good. See you back home!\n";

const char* const kPlayerIcon = "chars/icons/rico";
// Every dialogue box is in a battle, so its panel is on the battle's sheet: a battle holds no
// menu art.
const char* const kBattleSheet = "ui/battle/sheet";
const char* const kPanelFrame = "dialog panel0000";
const char* const kCoachIcon = "chars/icons/coach_pip";

eng::SceneObject& AddPortrait(eng::SceneObject& parent, const DialogPortrait& portrait) {
    const float x = (kPanelSize.x - kPortraitSize.x) / 2 - 20;
    // Hanging under the panel, on the speaker's side.
    ui_build::Place place = Place::Centered(
        kPortraitSize, {portrait.playerSide ? x : -x, -(kPanelSize.y + kPortraitSize.y) / 2 + 10});
    eng::ui::Image& image = ui_build::AddPanel(parent, portrait.speaker, place, look::kTrack);
    image.SetRaycastTarget(false);
    if (auto sprite = LoadIconSprite(portrait.iconAtlas)) {
        image.SetSprite(std::move(sprite));
        image.SetColor(eng::Color::White());
        image.SetPreserveAspect(eng::ui::PreserveAspect::Yes);
    }
    image.Owner().SetActive(false);
    return image.Owner();
}

void BuildTextBox(eng::SceneObject& root, const char* opponentIcon, const char* text) {
    const DialogPortrait cast[] = {{"bf", kPlayerIcon, true}, {"op", opponentIcon, false}};
    Dialog& box = BuildDialogBox(root, cast, PortraitMatch::PlayerOrOpponent);
    if (text) box.dialogTextAsset = std::make_shared<const eng::TextAsset>(eng::TextAsset{text});
}

}  // namespace

Dialog& BuildDialogBox(eng::SceneObject& root, std::span<const DialogPortrait> portraits,
                       PortraitMatch match) {
    ui_build::MakeCanvas(root, kDialogOrder);
    ui_build::PlaceRect(root, Place::Fill());
    // Clear, but it takes every press: a tap anywhere is a tap on the box.
    eng::ui::Image& catcher =
        ui_build::AddPanel(root, "TapCatcher", Place::Fill(), {0, 0, 0, 0.25f});
    Place panelPlace = menu_build::AtTop(kPanelSize, kPanelTop + kPanelSize.y / 2);
    const auto sheet = eng::Resources::Load<eng::SpriteAtlas>(kBattleSheet);
    eng::ui::Image& panel =
        menu_build::AddArt(catcher.Owner(), "Panel", panelPlace,
                           sheet ? sheet->Find(kPanelFrame) : nullptr, look::kPanel);
    panel.SetRaycastTarget(false);

    ui_build::LabelStyle style;
    style.fontSize = 30;
    style.horizontal = eng::ui::HorizontalAlignment::Left;
    style.vertical = eng::ui::VerticalAlignment::Top;
    // Below the panel's header band.
    Place inside = Place::Fill();
    inside.size = {-70, -96};
    inside.position = {0, -22};
    eng::ui::Text& text = ui_build::AddLabel(panel.Owner(), "DialogText", inside, "", style);
    text.SetMarkup(eng::ui::Markup::Rich);

    auto* box = root.AddComponent<Dialog>();
    box->dialogText = &text;
    box->isUseCustomCharacter = match == PortraitMatch::BySpeaker;
    for (const DialogPortrait& portrait : portraits) {
        eng::SceneObject& object = AddPortrait(panel.Owner(), portrait);
        if (box->isUseCustomCharacter)
            box->listCustomPlayer.emplace_back(&object);
        else if (portrait.playerSide && !box->myPlayer)
            box->myPlayer = &object;
        else if (!portrait.playerSide && !box->opPlayer)
            box->opPlayer = &object;
    }
    root.SetActive(false);
    return *box;
}

std::vector<eng::AssetRef> DialogBoxAssets(std::span<const DialogPortrait> portraits) {
    std::vector<eng::AssetRef> assets{eng::AssetRef::Of<eng::SpriteAtlas>(kBattleSheet)};
    for (const DialogPortrait& portrait : portraits)
        if (!portrait.iconAtlas.empty())
            assets.push_back(eng::AssetRef::Of<eng::SpriteAtlas>(portrait.iconAtlas));
    return assets;
}

void RegisterDialogTemplates() {
    eng::TemplateLibrary::Register(
        {"DialogBox", [](eng::SceneObject& root) { BuildTextBox(root, "", nullptr); }});
    eng::TemplateLibrary::Register({"tutorial-opponent-note", [](eng::SceneObject& root) {
                                        BuildTextBox(root, kCoachIcon, kOpponentNoteText);
                                    }});
    eng::TemplateLibrary::Register({"try-week-dialog", [](eng::SceneObject& root) {
                                        BuildTextBox(root, kCoachIcon, kTryWeekText);
                                    }});
}

}  // namespace br
