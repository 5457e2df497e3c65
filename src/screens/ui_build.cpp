/*
 * Builds UI objects in layers: AddRect makes a child object and places its rectangle, AddPanel and
 * AddLabel put an image or a text on such a child, and AddButton combines a panel with a label
 * inside it. The position and size of each come from a Place, applied by PlaceRect.
 */
#include "screens/ui_build.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "screens/canvas_scale_match_modifier.hpp"

namespace br::ui_build {

void MakeCanvas(eng::SceneObject& root, int sortingOrder) {
    auto* scaler = root.AddComponent<eng::ui::CanvasScaler>();
    scaler->SetReferenceResolution(kReferenceResolution);
    root.AddComponent<eng::ui::Canvas>()->SetSortingOrder(sortingOrder);
    root.AddComponent<CanvasScaleMatchModifier>();
}

// The size is a delta on top of the span between the anchors. Fill has anchors 0 to 1 and a zero
// delta, so it matches the parent; Centered has both anchors at 0.5, so the delta is the whole
// size.
eng::ui::RectTransform& PlaceRect(eng::SceneObject& object, const Place& place) {
    auto& rect = eng::ui::RectTransform::Ensure(object);
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    return rect;
}

eng::SceneObject& AddRect(eng::SceneObject& parent, std::string name, const Place& place) {
    eng::SceneObject* object = parent.GetWorld().CreateObject(std::move(name), &parent);
    PlaceRect(*object, place);
    return *object;
}

eng::ui::Image& AddPanel(eng::SceneObject& parent, std::string name, const Place& place,
                         eng::Color color) {
    auto* image = AddRect(parent, std::move(name), place).AddComponent<eng::ui::Image>();
    image->SetColor(color);
    return *image;
}

eng::ui::Text& AddLabel(eng::SceneObject& parent, std::string name, const Place& place,
                        std::string_view text, const LabelStyle& style) {
    auto* label = AddRect(parent, std::move(name), place).AddComponent<eng::ui::Text>();
    label->SetFontSize(style.fontSize);
    label->SetColor(style.color);
    label->SetAlignment(style.horizontal, style.vertical);
    label->SetWrap(style.wrap);
    label->SetRaycastTarget(false);
    label->SetText(text);
    return *label;
}

eng::ui::Button& AddButton(eng::SceneObject& parent, std::string name, const Place& place,
                           eng::Color color, std::string_view caption, float fontSize) {
    eng::ui::Image& face = AddPanel(parent, std::move(name), place, color);
    // Apart from the font size the caption keeps the LabelStyle defaults: white, centred both ways
    // and wrapping.
    LabelStyle style;
    style.fontSize = fontSize;
    AddLabel(face.Owner(), "Text", Place::Fill(), caption, style);
    // The button sits on the panel's object, not on the caption's: the caption covers the whole
    // face but is no raycast target, so presses land on the image.
    return *face.Owner().AddComponent<eng::ui::Button>();
}

}  // namespace br::ui_build
