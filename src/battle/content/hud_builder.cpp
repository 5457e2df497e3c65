/*
 * Creates the HUD's basic elements from a name, a parent and a Place. Object makes the bare
 * rectangle, Image and Text put a component on it, and Button and Overlay build on Image. The
 * sheet is loaded once per builder and may be null.
 */
#include "battle/content/hud_builder.hpp"

#include "battle/content/hud.hpp"

#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace br::hud {

HudBuilder::HudBuilder(eng::World& world) : world_(world) {
    sheet_ = eng::Resources::Load<eng::SpriteAtlas>(kBattleSheet);
}

eng::SceneObject* HudBuilder::Object(std::string name, eng::SceneObject* parent,
                                     const Place& place) {
    eng::SceneObject* o = world_.CreateObject(std::move(name), parent);
    auto& rect = eng::ui::RectTransform::Ensure(*o);
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    // The size is added to the span between the anchors: with both anchors at one point it is the
    // whole size, while kFill's zero size over a span of 0 to 1 matches the parent.
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    return o;
}

eng::ui::Image* HudBuilder::Image(std::string name, eng::SceneObject* parent, const Place& place,
                                  const char* frame, eng::Color fallback) {
    auto* image = Object(std::move(name), parent, place)->AddComponent<eng::ui::Image>();
    // A missing sheet, a null frame name and an unknown frame all end as a null sprite, drawn in
    // the fallback colour.
    std::shared_ptr<eng::Sprite> sprite = sheet_ && frame ? sheet_->Find(frame) : nullptr;
    image->SetSprite(sprite);
    image->SetColor(sprite ? eng::Color::White() : fallback);
    return image;
}

eng::ui::Text* HudBuilder::Text(std::string name, eng::SceneObject* parent, const Place& place,
                                float size, eng::ui::HorizontalAlignment align) {
    auto* text = Object(std::move(name), parent, place)->AddComponent<eng::ui::Text>();
    text->SetFontSize(size);
    text->SetAlignment(align, eng::ui::VerticalAlignment::Middle);
    // Labels lie over buttons and must let the press through.
    text->SetRaycastTarget(false);
    return text;
}

eng::ui::Button* HudBuilder::Button(std::string name, eng::SceneObject* parent, const Place& place,
                                    const std::string& label, std::function<void()> onClick) {
    eng::ui::Image* image = Image(name, parent, place, nullptr, kButtonColour);
    auto* button = image->Owner().AddComponent<eng::ui::Button>();
    // The name was copied into Image because it is needed again here: "BtnHome" gets the child
    // "BtnHomeLabel".
    if (!label.empty()) Text(name + "Label", &image->Owner(), kFill, 26.0f)->SetText(label);
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

eng::SceneObject* HudBuilder::Overlay(std::string name, eng::SceneObject* parent) {
    eng::SceneObject& o = Image(std::move(name), parent, kFill, nullptr, kOverlay)->Owner();
    o.SetActive(false);
    return &o;
}

// Calls an operation of the battle controller, when there is one.
std::function<void()> OnController(void (GameController::*operation)()) {
    // The controller is looked up at each press, so the HUD can be built before there is one.
    return [operation] {
        if (GameController* controller = GameController::THIS.Get()) (controller->*operation)();
    };
}

}  // namespace br::hud
