// "Main", the opening card, and "Home", the title screen.
#include <memory>

#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "screens/exit_game_popup.hpp"
#include "screens/home_controller.hpp"
#include "screens/menu_build.hpp"
#include "screens/scenes/menu_parts.hpp"
#include "screens/scenes/menu_scene_builders.hpp"
#include "screens/title_card.hpp"
#include "screens/widget_templates.hpp"
#include "services/rate_popup.hpp"

namespace br {
namespace {

using ui_build::Place;
namespace art = menu_build::art;

const eng::Color kShadow{0.1f, 0.05f, 0.2f, 0.85f};
const eng::Color kTagline{1, 1, 1, 0.8f};

// The game's name in large letters with a drop shadow.
void AddLogo(eng::SceneObject& screen, float y, float size) {
    // One style serves both labels, with only the colour changed between them. The shadow is added
    // first so that the letters lie over it, and sits 5 units right and 6 down: for y = 80 its
    // centre is {5, 74}.
    ui_build::LabelStyle style;
    style.fontSize = size;
    style.wrap = eng::ui::TextWrap::Overflow;
    style.color = kShadow;
    ui_build::AddLabel(screen, "LogoShadow", Place::Centered({620, size * 1.4f}, {5, y - 6}),
                       "BEAT RIVAL", style)
        .SetStyle(eng::ui::FontStyle::Bold);
    style.color = widget_look::kMint;
    ui_build::AddLabel(screen, "Logo", Place::Centered({620, size * 1.4f}, {0, y}), "BEAT RIVAL",
                       style)
        .SetStyle(eng::ui::FontStyle::Bold);
}

void AddTagline(eng::SceneObject& screen, float y, const char* text) {
    ui_build::LabelStyle style;
    style.fontSize = 28;
    style.color = kTagline;
    ui_build::AddLabel(screen, "Tagline", Place::Centered({600, 50}, {0, y}), text, style);
}

// A character's first idle frame standing with its feet at `feet`.
void AddCharacter(eng::SceneObject& screen, const char* name, const char* id, eng::Vec2 feet) {
    // The id becomes part of the resource path, so "rico" loads "chars/rico/sheet".
    const auto sheet =
        eng::Resources::Load<eng::SpriteAtlas>(std::string("chars/") + id + "/sheet");
    auto frame = sheet ? sheet->Find("idle0000") : nullptr;
    // Without the sheet or its first idle frame the character is left out, and the rest of the
    // screen is still built.
    if (!frame) return;
    const eng::Vec2 size{330, 330};
    // The panel is placed by its centre, so half the height is added to the feet: feet at -250
    // with a height of 330 give a centre at -85.
    eng::ui::Image& image = ui_build::AddPanel(
        screen, name, Place::Centered(size, {feet.x, feet.y + size.y / 2}), eng::Color::White());
    image.SetSprite(std::move(frame));
    image.SetPreserveAspect(eng::ui::PreserveAspect::Yes);
    // The figure is decoration and must not catch presses meant for a control beneath it.
    image.SetRaycastTarget(false);
}

void AddExitPopup(eng::World& world) {
    // The popup goes into the world rather than under the screen. If its template is not found,
    // the scene simply has no exit popup.
    if (const auto recipe = eng::Resources::Load<eng::Template>(ExitGamePopup::kTemplateName))
        world.Instantiate(*recipe);
}

}  // namespace

// Lays out nothing but text on the screen itself and adds no buttons of its own; the title card
// component comes after the logo and tagline are in place.
void BuildMainScene(eng::World& world) {
    eng::SceneObject& screen = menu_build::MakeScreen(world, "MainCanvas");
    AddLogo(screen, 80, 96);
    AddTagline(screen, -10, "a rhythm battle in four lanes");
    screen.AddComponent<TitleCard>();
    AddExitPopup(world);
}

void BuildHomeScene(eng::World& world) {
    eng::SceneObject& screen = menu_build::MakeScreen(world, "HomeCanvas");
    // Added before the widgets because the play button below is bound to this controller.
    auto* home = screen.AddComponent<HomeController>();
    AddLogo(screen, 390, 84);
    AddTagline(screen, 310, "sing it back, beat for beat");
    // The two figures stand 150 units either side of the middle on the same floor line, opponent
    // left and player right, with the VS label between them.
    AddCharacter(screen, "Opponent", "kestrel", {-150, -250});
    AddCharacter(screen, "Player", "rico", {150, -250});
    ui_build::LabelStyle versus;
    versus.fontSize = 64;
    versus.color = widget_look::kBerry;
    ui_build::AddLabel(screen, "Versus", Place::Centered({160, 90}, {0, -40}), "VS", versus)
        .SetStyle(eng::ui::FontStyle::Bold);

    menu_build::ButtonLook play;
    play.frame = art::kPlay;
    play.fontSize = 42;
    play.sound = std::nullopt;  // the action plays the confirm sound
    menu_build::AddButton(screen, "BtnPlay", menu_build::AtBottom({300, 107}, 215), "   PLAY", play,
                          menu_build::Bind(*home, &HomeController::EnterGame));
    AddSettings(screen, menu_build::AtBottom({320, 90}, 95));
    // The rating popup, offered (one time in three) by the RATE button in the top-right corner.
    RatePopup& rate = AddRatePopup(screen);
    menu_build::ButtonLook rateLook;
    rateLook.fontSize = 26;
    // The popup has to exist before this button, since the click is bound to that very object.
    menu_build::AddButton(screen, "BtnRate", menu_build::AtTop({150, 64}, 50, 225), "RATE",
                          rateLook, menu_build::Bind(rate, &RatePopup::RandomShow));
    AddExitPopup(world);
}

}  // namespace br
