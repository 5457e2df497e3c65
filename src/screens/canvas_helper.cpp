/*
 * Helpers enter a shared list when they wake and leave it when destroyed, and the first one left
 * compares the screen with one shared record each frame. A difference updates the record, then
 * refits the safe areas or raises a signal. The record and the list are static, so they outlive a
 * single canvas and its scene.
 */
#include "screens/canvas_helper.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace br {
namespace {

struct ScreenInfo {
    bool isLandscape = false;
    bool screenInfoInitialized = false;
    eng::ScreenOrientation lastOrientation = eng::ScreenOrientation::Portrait;
    eng::Vec2 lastResolution{};
    eng::Rect lastSafeArea{};
};

ScreenInfo& Info() {
    static ScreenInfo info;
    return info;
}

std::vector<eng::Ref<CanvasHelper>>& Helpers() {
    static std::vector<eng::Ref<CanvasHelper>> list;
    // Dead references are dropped on each access, so the front entry is a live helper and watching
    // passes on when the first one goes.
    std::erase_if(list, [](const eng::Ref<CanvasHelper>& h) { return !h; });
    return list;
}

CanvasHelper* First() {
    auto& list = Helpers();
    return list.empty() ? nullptr : list.front().Get();
}

bool IsLandscapeOrientation(eng::ScreenOrientation o) {
    return o == eng::ScreenOrientation::LandscapeLeft ||
           o == eng::ScreenOrientation::LandscapeRight;
}

}  // namespace

eng::ui::Signal<> CanvasHelper::onOrientationChange;
eng::ui::Signal<> CanvasHelper::onResolutionChange;

bool CanvasHelper::isLandscape() {
    return Info().isLandscape;
}

const std::vector<eng::Ref<CanvasHelper>>& CanvasHelper::helpers() {
    return Helpers();
}

void CanvasHelper::ForgetScreenInfo() {
    Info() = ScreenInfo{};
}

void CanvasHelper::Awake() {
    auto& list = Helpers();
    // The search keeps a helper from entering the list twice.
    if (std::find(list.begin(), list.end(), eng::Ref<CanvasHelper>(this)) == list.end())
        list.emplace_back(this);
    canvas = Owner().GetComponent<eng::ui::Canvas>();
    rectTransform = Owner().GetComponent<eng::ui::RectTransform>();
    eng::SceneObject* child = Owner().FindChild("SafeArea");
    safeAreaTransform = child ? child->GetComponent<eng::ui::RectTransform>() : nullptr;
    ScreenInfo& info = Info();
    // The first helper to wake records the screen; later ones leave the record alone, so a change
    // the watcher has yet to see is not swallowed.
    if (!info.screenInfoInitialized) {
        info.lastOrientation = eng::Screen::Orientation();
        info.lastResolution = eng::Screen::Size();
        info.lastSafeArea = eng::Screen::SafeArea();
        info.screenInfoInitialized = true;
    }
}

void CanvasHelper::Start() {
    ApplySafeArea();
}

void CanvasHelper::OnDestroy() {
    std::erase_if(Helpers(), [this](const eng::Ref<CanvasHelper>& h) { return h.Get() == this; });
}

void CanvasHelper::Update() {
    if (First() != this) return;
    ScreenInfo& info = Info();
    if (!eng::Screen::IsMobilePlatform()) {
        if (eng::Screen::Size() != info.lastResolution) ResolutionChanged();
        return;
    }
    // Both checks run in the same frame, so a rotation that also moves the safe area raises the
    // signal first and refits the canvases after it.
    if (eng::Screen::Orientation() != info.lastOrientation) OrientationChanged();
    if (eng::Screen::SafeArea() != info.lastSafeArea) SafeAreaChanged();
}

void CanvasHelper::ApplySafeArea() {
    eng::ui::RectTransform* safe = safeAreaTransform.Get();
    eng::ui::RectTransform* own = rectTransform.Get();
    eng::ui::Canvas* c = canvas.Get();
    if (!safe || !own || !c) return;
    // Layout size times scale factor gives the canvas in screen pixels, the unit of the safe area.
    eng::Vec2 pixels = own->Size() * c->ScaleFactor();
    // A canvas with no area yet (a zero-sized screen) has nothing to fit.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    eng::Rect area = eng::Screen::SafeArea();
    // Anchors are fractions of the canvas. On 1080 x 1920 pixels, a safe area at (0, 96) sized
    // 1080 x 1728 gives anchors from (0, 0.05) to (1, 0.95).
    safe->SetAnchors({area.x / pixels.x, area.y / pixels.y},
                     {(area.x + area.width) / pixels.x, (area.y + area.height) / pixels.y});
}

void CanvasHelper::SafeAreaChanged() {
    ScreenInfo& info = Info();
    eng::Rect area = eng::Screen::SafeArea();
    if (area == info.lastSafeArea) return;
    info.lastSafeArea = area;
    // The loop runs over a copy, so it stays valid if the shared list changes during a refit.
    std::vector<eng::Ref<CanvasHelper>> list = Helpers();
    for (const auto& h : list)
        if (h) h->ApplySafeArea();
}

void CanvasHelper::OrientationChanged() {
    ScreenInfo& info = Info();
    // Unlike the two other handlers, this one does not compare first: a direct call raises the
    // signal even when the orientation is the same. The record is brought up to date before the
    // signal, so listeners read the new isLandscape.
    info.lastOrientation = eng::Screen::Orientation();
    info.lastResolution = eng::Screen::Size();
    info.isLandscape = IsLandscapeOrientation(info.lastOrientation);
    onOrientationChange.Invoke();
}

void CanvasHelper::ResolutionChanged() {
    ScreenInfo& info = Info();
    eng::Vec2 size = eng::Screen::Size();
    if (size == info.lastResolution) return;
    info.lastResolution = size;
    // A square window counts as portrait: 800 x 800 gives false, 801 x 800 gives true.
    info.isLandscape = size.y < size.x;
    onResolutionChange.Invoke();
}

eng::Vec2 CanvasHelper::GetCanvasSize() {
    CanvasHelper* first = First();
    // Only the front helper is asked; if it has no rectangle, the result is the error and (0, 0),
    // even when a later helper has one.
    eng::ui::RectTransform* r = first ? first->rectTransform.Get() : nullptr;
    if (!r) {
        eng::Log::Error("CanvasHelper :: no canvas helper to measure the canvas by");
        return {};
    }
    return r->Size();
}

eng::Vec2 CanvasHelper::GetSafeAreaSize() {
    for (const auto& h : Helpers())
        if (eng::ui::RectTransform* safe = h ? h->safeAreaTransform.Get() : nullptr)
            return safe->Size();
    return GetCanvasSize();
}

}  // namespace br
