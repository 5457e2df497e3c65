/*
 * Assembles menu screens in code from shared pieces: a canvas with its backdrop and toast layer,
 * then art, buttons and a title placed on it. MakeScreen comes first, since the object it returns
 * is the parent the other helpers build under. Buttons get their face from AddArt, which looks a
 * frame up in the menu sheet and keeps a plain colour when there is no sprite, so a screen still
 * builds without its art.
 */
#include "screens/menu_build.hpp"

#include <fmt/format.h>

#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "screens/toast_holder.hpp"
#include "screens/widget_templates.hpp"

namespace br::menu_build {
namespace {

using ui_build::Place;

const eng::Color kGlow{0.55f, 0.36f, 0.94f, 0.22f};
const eng::Color kHorizon{0.95f, 0.45f, 0.55f, 0.18f};
const eng::Color kFloor{0.05f, 0.04f, 0.1f, 1};
const eng::Color kFloorEdge{0.37f, 0.88f, 0.72f, 0.8f};
const eng::Color kStar{1, 1, 1, 0.55f};
constexpr int kToastOrder = 500;

// Where the backdrop's stars stand, as fractions of the screen (fixed, so every screen and
// every screenshot looks the same).
constexpr eng::Vec2 kStars[] = {{0.08f, 0.91f}, {0.21f, 0.83f}, {0.34f, 0.95f}, {0.47f, 0.86f},
                                {0.62f, 0.93f}, {0.77f, 0.84f}, {0.9f, 0.9f},   {0.14f, 0.72f},
                                {0.86f, 0.7f},  {0.55f, 0.76f}, {0.29f, 0.65f}, {0.71f, 0.62f}};

// Lays decoration over the whole screen, with ray casting turned off on each panel so that none of
// them takes a touch meant for a control. The heights belong together: the floor fills the lowest
// 0.22 of the screen, and the horizon and the floor's edge both start at 0.22, so move all three
// at once.
void AddBackdrop(eng::SceneObject& screen) {
    ui_build::AddPanel(screen, "Backdrop", Place::Fill(), kBackdrop).SetRaycastTarget(false);
    ui_build::AddPanel(screen, "Glow", {{0, 0.3f}, {1, 0.75f}, {}, {}, {0.5f, 0.5f}}, kGlow)
        .SetRaycastTarget(false);
    ui_build::AddPanel(screen, "Horizon", {{0, 0.22f}, {1, 0.4f}, {}, {}, {0.5f, 0.5f}}, kHorizon)
        .SetRaycastTarget(false);
    // Both anchors are the same point, so a star keeps its 6 by 6 size on any screen shape.
    for (const eng::Vec2 at : kStars)
        ui_build::AddPanel(screen, "Star", {at, at, {}, {6, 6}, {0.5f, 0.5f}}, kStar)
            .SetRaycastTarget(false);
    ui_build::AddPanel(screen, "Floor", {{0, 0}, {1, 0.22f}, {}, {}, {0.5f, 0.5f}}, kFloor)
        .SetRaycastTarget(false);
    ui_build::AddPanel(screen, "FloorEdge", {{0, 0.22f}, {1, 0.22f}, {}, {0, 6}, {0.5f, 0.5f}},
                       kFloorEdge)
        .SetRaycastTarget(false);
}

}  // namespace

// Week 3 gives "week 3 banner0000"; the week number is not padded.
std::string art::WeekBanner(int week) {
    return fmt::format("week {} banner0000", week);
}

// Null when the sheet does not load, which AddArt accepts as a request for the fallback colour.
std::shared_ptr<eng::Sprite> Frame(std::string_view name) {
    const auto sheet = eng::Resources::Load<eng::SpriteAtlas>(kMenuSheet);
    return sheet ? sheet->Find(name) : nullptr;
}

// Creates two objects side by side: the screen, and a toast canvas named after it, so "Shop" also
// makes "ShopToasts". The toast canvas is not a child of the screen and is not returned, so code
// that removes or hides the screen has to deal with it separately.
eng::SceneObject& MakeScreen(eng::World& world, std::string name) {
    eng::SceneObject* screen = world.CreateObject(std::move(name));
    ui_build::MakeCanvas(*screen, widget_look::kScreenOrder);
    AddBackdrop(*screen);
    // Toasts rise over everything on the screen, under the overlays. A toast starts 400 units
    // below its holder, so the holder stands high enough for the whole rise to be on screen.
    eng::SceneObject* toasts = world.CreateObject(screen->Name() + "Toasts");
    ui_build::MakeCanvas(*toasts, kToastOrder);
    // With the holder at 600, a toast that starts 400 lower begins 200 above the bottom edge.
    ui_build::AddRect(*toasts, "ToastHolder", AtBottom({600, 80}, 600)).AddComponent<ToastHolder>();
    return *screen;
}

eng::ui::Image& AddArt(eng::SceneObject& parent, std::string name, const Place& place,
                       std::string_view frame, eng::Color fallback) {
    return AddArt(parent, std::move(name), place, Frame(frame), fallback);
}

eng::ui::Image& AddArt(eng::SceneObject& parent, std::string name, const Place& place,
                       std::shared_ptr<eng::Sprite> sprite, eng::Color fallback) {
    eng::ui::Image& image = ui_build::AddPanel(parent, std::move(name), place, fallback);
    if (sprite) {
        image.SetSprite(std::move(sprite));
        // An image's colour tints its sprite, so the fallback colour has to give way to white for
        // the art to show as drawn.
        image.SetColor(eng::Color::White());
    }
    return image;
}

// Face, button and click sound share one object, and the caption is a child filling it. An empty
// caption adds no label, which suits buttons whose art says enough.
eng::ui::Button& AddButton(eng::SceneObject& parent, std::string name, const Place& place,
                           std::string_view caption, const ButtonLook& look,
                           std::function<void()> onClick) {
    eng::ui::Image& face = AddArt(parent, std::move(name), place, look.frame, look.fallback);
    if (!caption.empty()) {
        ui_build::LabelStyle style;
        style.fontSize = look.fontSize;
        style.wrap = eng::ui::TextWrap::Overflow;
        ui_build::AddLabel(face.Owner(), "Text", Place::Fill(), caption, style);
    }
    auto* button = face.Owner().AddComponent<eng::ui::Button>();
    // An empty function is left out, because calling an empty std::function throws.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    if (look.sound) face.Owner().AddComponent<ButtonSound>()->buttonType = *look.sound;
    return *button;
}

eng::ui::Button& AddBackButton(eng::SceneObject& screen, std::function<void()> onClick) {
    ButtonLook look;
    look.frame = art::kBack;
    look.sound = ButtonSoundType::se_bt_cancel;
    // Anchored to the top left corner with its centre 70 in and 70 down, so the 96 wide face spans
    // 22 to 118 from each edge.
    Place place{{0, 1}, {0, 1}, {70, -70}, {96, 96}, {0.5f, 0.5f}};
    return AddButton(screen, "BtnBack", place, "", look, std::move(onClick));
}

eng::ui::Text& AddTitle(eng::SceneObject& screen, std::string_view text) {
    ui_build::LabelStyle style;
    style.fontSize = 44;
    // A title wider than its 400 box runs past the sides instead of breaking into a second line.
    style.wrap = eng::ui::TextWrap::Overflow;
    eng::ui::Text& title = ui_build::AddLabel(screen, "Title", AtTop({400, 90}, 70), text, style);
    title.SetStyle(eng::ui::FontStyle::Bold);
    return title;
}

// The distance runs from the top edge down to the element's centre, hence the minus sign: the
// title, 90 high at 70, covers 25 to 115 below the edge.
Place AtTop(eng::Vec2 size, float fromTop, float x) {
    return {{0.5f, 1}, {0.5f, 1}, {x, -fromTop}, size, {0.5f, 0.5f}};
}

// Here a positive distance goes up from the bottom edge, again to the centre: 80 high at 600
// covers 560 to 640.
Place AtBottom(eng::Vec2 size, float fromBottom, float x) {
    return {{0.5f, 0}, {0.5f, 0}, {x, fromBottom}, size, {0.5f, 0.5f}};
}

}  // namespace br::menu_build
