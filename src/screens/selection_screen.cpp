/*
 * Runs the selection screen and its small layout and preview helpers. Open and Close swap this
 * screen with the free-play one, or Close loads `closeScene` if it is set; the helpers follow
 * frame updates and their own enabling and disabling.
 */
#include "screens/selection_screen.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "screens/character_select.hpp"
#include "screens/image_animate.hpp"
#include "screens/scene_change.hpp"
#include "screens/weapon_select.hpp"

namespace br {

void SelectionScreen::Open() {
    Owner().SetActive(true);
    if (!panels.empty())
        if (CharacterSelect* first = panels.front().Get()) first->Open();
}

void SelectionScreen::Close() {
    // Panels are closed before the scene change or the swap, while their objects are still active.
    for (const auto& panel : panels)
        if (CharacterSelect* p = panel.Get(); p && p->Owner().ActiveSelf()) p->Close();
    if (WeaponSelect* w = weapons.Get(); w && w->Owner().ActiveSelf()) w->Close();
    if (!closeScene.empty()) {
        scene_change::LoadSceneNow(closeScene);
        return;
    }
    Owner().SetActive(false);
    if (eng::SceneObject* screen = freePlayScreen.Get()) screen->SetActive(true);
}

void SelectionScreen::Start() {
    if (!closeScene.empty()) Open();
}

void RowLayout::LateUpdate() {
    eng::SceneObject& row = Owner();
    float x = padding;
    for (std::size_t i = 0; i < row.ChildCount(); ++i) {
        eng::SceneObject* child = row.Child(i);
        if (!child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<eng::ui::RectTransform>();
        if (!rect) continue;
        const float width = rect->SizeDelta().x;
        // Values are written only when they differ, so a settled row changes nothing each frame.
        if (rect->AnchorMin() != eng::Vec2{0, 0.5f} || rect->AnchorMax() != eng::Vec2{0, 0.5f})
            rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        if (rect->Pivot() != eng::Vec2{0, 0.5f}) rect->SetPivot({0, 0.5f});
        if (rect->AnchoredPosition() != eng::Vec2{x, 0}) rect->SetAnchoredPosition({x, 0});
        x += width + spacing;
    }
    if (auto* own = row.GetComponent<eng::ui::RectTransform>()) {
        // Drops the spacing after the last child and adds the right padding: two children of 100
        // with padding 10 and spacing 5 leave x at 220 and give 225.
        const float width = x - spacing + padding;
        if (own->SizeDelta().x != width) own->SetSizeDelta({width, own->SizeDelta().y});
    }
}

void SkinPreviewBeat::Update() {
    timer_ += static_cast<float>(GetWorld().GetTime().deltaTime);
    if (timer_ < interval) return;
    timer_ = 0;
    const auto receptors = Owner().GetComponentsInChildren<ImageAnimate>();
    if (receptors.empty()) return;
    // The remainder wraps to the first receptor after the last, even if their number has changed
    // since the previous flash.
    receptors[next_ % receptors.size()]->Play();
    ++next_;
}

void PreviewHolder::OnEnable() {
    if (eng::SceneObject* h = holder.Get()) h->SetActive(true);
}

void PreviewHolder::OnDisable() {
    if (eng::SceneObject* h = holder.Get()) h->SetActive(false);
}

}  // namespace br
