#pragma once
// The pieces the battle HUD is built from: rectangles placed on anchors, images of the battle
// interface sheet (plain colours without it), texts and buttons. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "battle/game_controller.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_atlas.hpp"
#include "engine/ui/text.hpp"

namespace eng {
class World;
class SceneObject;
}  // namespace eng
namespace eng::ui {
class Button;
class Image;
}  // namespace eng::ui

namespace br {
class GameUI;
}

namespace br::hud {

using eng::Vec2;

inline constexpr Vec2 kReference{640.0f, 1137.7778f};
inline constexpr int kHudSortingOrder = 10;
inline const eng::Color kOverlay{0.0f, 0.0f, 0.0f, 0.7f};
inline const eng::Color kButtonColour{0.16f, 0.18f, 0.3f, 0.95f};
inline const eng::Color kPlayerColour{0.3f, 0.85f, 0.45f, 1.0f};
inline const eng::Color kOpponentColour{0.9f, 0.3f, 0.3f, 1.0f};
// The judgements' colours, as the art tool draws their labels.
inline const eng::Color kPerfectColour{1.0f, 0.82f, 0.25f, 1.0f};
inline const eng::Color kGoodColour{0.37f, 0.88f, 0.72f, 1.0f};
inline const eng::Color kCoolColour{0.25f, 0.75f, 1.0f, 1.0f};
inline const eng::Color kBadColour{0.56f, 0.53f, 0.85f, 1.0f};

struct Place {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100.0f, 100.0f};
};

inline constexpr Place kFill{{0.0f, 0.0f}, {1.0f, 1.0f}, {}, {}};

class HudBuilder {
public:
    explicit HudBuilder(eng::World& world);

    eng::SceneObject* Object(std::string name, eng::SceneObject* parent, const Place& place);
    // An image of a frame of the sheet, or of a plain colour without the sheet.
    eng::ui::Image* Image(std::string name, eng::SceneObject* parent, const Place& place,
                          const char* frame, eng::Color fallback);
    eng::ui::Text* Text(std::string name, eng::SceneObject* parent, const Place& place, float size,
                        eng::ui::HorizontalAlignment align = eng::ui::HorizontalAlignment::Center);
    eng::ui::Button* Button(std::string name, eng::SceneObject* parent, const Place& place,
                            const std::string& label, std::function<void()> onClick);
    // A dimmed full-screen panel that takes every press while it is up; hidden.
    eng::SceneObject* Overlay(std::string name, eng::SceneObject* parent);

    eng::World& world_;
    std::shared_ptr<eng::SpriteAtlas> sheet_;
};

// Calls an operation of the battle controller, when there is one.
std::function<void()> OnController(void (GameController::*operation)());

// The end screens and the pause menu, hidden until the battle shows them.
eng::SceneObject* BuildPauseMenu(HudBuilder& b, eng::SceneObject* root, GameUI* ui);
eng::SceneObject* BuildResultPanel(HudBuilder& b, eng::SceneObject* root);
eng::SceneObject* BuildReplayScreen(HudBuilder& b, eng::SceneObject* root);
eng::SceneObject* BuildGameOver(HudBuilder& b, eng::SceneObject* root, GameUI* ui);

}  // namespace br::hud
