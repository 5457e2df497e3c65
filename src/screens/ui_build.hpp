#pragma once
// Small helpers for building the game's UI trees in code (the templates of overlays, toasts and
// popups, and the first scene): a scaled screen canvas, rectangles, plain-colour panels, labels
// and buttons. Each returns the component it made on a new child object. Main thread only.
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "engine/ui/text_layout.hpp"

namespace eng {
class SceneObject;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace eng

namespace br::ui_build {

// The game's reference resolution for every canvas (portrait 9:16).
inline constexpr eng::Vec2 kReferenceResolution{640.0f, 1137.7778f};

// Where a rectangle sits in its parent: anchors, pivot, anchored position and size delta.
struct Place {
    eng::Vec2 anchorMin{0.5f, 0.5f};
    eng::Vec2 anchorMax{0.5f, 0.5f};
    eng::Vec2 position{};
    eng::Vec2 size{100, 100};
    eng::Vec2 pivot{0.5f, 0.5f};

    // Anchored at the parent's centre with the given size and position.
    static Place Centered(eng::Vec2 size, eng::Vec2 position = {}) {
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size, {0.5f, 0.5f}};
    }
    // Covers the parent.
    static Place Fill() { return {{0, 0}, {1, 1}, {}, {}, {0.5f, 0.5f}}; }
};

// Makes `root` a screen canvas at the reference resolution, following the screen's shape
// (CanvasScaleMatchModifier), drawn at the given sorting order.
void MakeCanvas(eng::SceneObject& root, int sortingOrder);

eng::ui::RectTransform& PlaceRect(eng::SceneObject& object, const Place& place);
eng::SceneObject& AddRect(eng::SceneObject& parent, std::string name, const Place& place);
eng::ui::Image& AddPanel(eng::SceneObject& parent, std::string name, const Place& place,
                         eng::Color color);

struct LabelStyle {
    float fontSize = 32;
    eng::Color color = eng::Color::White();
    eng::ui::HorizontalAlignment horizontal = eng::ui::HorizontalAlignment::Center;
    eng::ui::VerticalAlignment vertical = eng::ui::VerticalAlignment::Middle;
    eng::ui::TextWrap wrap = eng::ui::TextWrap::Wrap;
};
// A label that does not take presses, so it never hides the control under it.
eng::ui::Text& AddLabel(eng::SceneObject& parent, std::string name, const Place& place,
                        std::string_view text, const LabelStyle& style = {});

// A plain-colour button with a centred caption.
eng::ui::Button& AddButton(eng::SceneObject& parent, std::string name, const Place& place,
                           eng::Color color, std::string_view caption, float fontSize = 32);

}  // namespace br::ui_build
