#pragma once
// Building blocks of the menu screens made in code, over the menu art sheet ("ui/menu/sheet"):
// the screen canvas with its backdrop and toast holder, art images and buttons (each button with
// its click sound), a screen title and a back button. Without the sheet the same pieces draw in
// plain colours. Sizes are in the canvas's reference units (640 x 1137.8). Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "screens/button_sound.hpp"
#include "screens/ui_build.hpp"

namespace eng {
class SceneObject;
class World;
struct Sprite;
}  // namespace eng

namespace br::menu_build {

inline constexpr const char* kMenuSheet = "ui/menu/sheet";
// The colour of a menu screen's sky, at its corners.
inline constexpr eng::Color kBackdrop{0.08f, 0.06f, 0.16f, 1};

// Frames of the menu sheet and the art's own sizes.
namespace art {
inline constexpr const char* kPlay = "button play0000";        // 280 x 100
inline constexpr const char* kBack = "button back0000";        // 96 x 96
inline constexpr const char* kNext = "button next0000";        // 96 x 96
inline constexpr const char* kClose = "button close0000";      // 80 x 80
inline constexpr const char* kLocked = "button locked0000";    // 96 x 96
inline constexpr const char* kStar = "button star0000";        // 96 x 96
inline constexpr const char* kConfirm = "button confirm0000";  // 240 x 90
inline constexpr const char* kWide = "button wide0000";        // 320 x 90
inline constexpr const char* kWeekPanel = "panel week0000";    // 500 x 720
inline constexpr const char* kEventPanel = "panel event0000";  // 500 x 720
inline constexpr eng::Vec2 kBannerSize{480, 150};
// "week <n> banner0000": the story week's banner.
std::string WeekBanner(int week);
}  // namespace art

// A frame of the menu sheet, or null (the sheet or the frame is missing).
std::shared_ptr<eng::Sprite> Frame(std::string_view name);

// A menu screen's root: a canvas at the reference resolution over the whole window, a backdrop
// (night sky with a horizon glow and a stage floor), and the scene's toast holder on top.
eng::SceneObject& MakeScreen(eng::World& world, std::string name);

// An image of a frame, or of the fallback colour without the art.
eng::ui::Image& AddArt(eng::SceneObject& parent, std::string name, const ui_build::Place& place,
                       std::string_view frame, eng::Color fallback);
// The same for a sprite of another sheet (null: the fallback colour).
eng::ui::Image& AddArt(eng::SceneObject& parent, std::string name, const ui_build::Place& place,
                       std::shared_ptr<eng::Sprite> sprite, eng::Color fallback);

struct ButtonLook {
    std::string_view frame = art::kWide;
    eng::Color fallback{0.55f, 0.36f, 0.94f, 1};
    float fontSize = 34;
    // None for a button whose action plays the confirm sound itself.
    std::optional<ButtonSoundType> sound = ButtonSoundType::se_bt;
};
// An art button with a centred caption (may be empty) and its click sound; `onClick` may be
// empty.
eng::ui::Button& AddButton(eng::SceneObject& parent, std::string name, const ui_build::Place& place,
                           std::string_view caption, const ButtonLook& look,
                           std::function<void()> onClick);
// The round back button in the top-left corner, with the cancel sound.
eng::ui::Button& AddBackButton(eng::SceneObject& screen, std::function<void()> onClick);
// The screen's title along the top edge.
eng::ui::Text& AddTitle(eng::SceneObject& screen, std::string_view text);

// A click handler that calls `handler` on the component while it lives.
template <class C>
std::function<void()> Bind(C& component, void (C::*handler)()) {
    return [self = eng::Ref<C>(&component), handler] {
        if (C* c = self.Get()) (c->*handler)();
    };
}

// Places anchored to an edge of the parent, at a distance from it (positive is inwards).
ui_build::Place AtTop(eng::Vec2 size, float fromTop, float x = 0);
ui_build::Place AtBottom(eng::Vec2 size, float fromBottom, float x = 0);

}  // namespace br::menu_build
