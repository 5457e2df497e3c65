#include "screens/canvas_scale_match_modifier.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"

namespace br {

void CanvasScaleMatchModifier::Awake() {
    canvasScaler = Owner().GetComponent<eng::ui::CanvasScaler>();
    if (!canvasScaler)
        eng::Log::Warning("CanvasScaleMatchModifier :: {} has no canvas scaler", Name());
    UpdateMatch();
}

void CanvasScaleMatchModifier::Update() {
    // A phone decides once; the desktop window can be resized at any time, as the authoring
    // preview could, so it checks every frame (nothing happens while the size stays).
    if (!eng::Screen::IsMobilePlatform()) UpdateMatch();
}

void CanvasScaleMatchModifier::UpdateMatch() {
    eng::ui::CanvasScaler* scaler = canvasScaler.Get();
    if (!scaler) return;
    const float w = static_cast<float>(eng::Screen::Width());
    const float h = static_cast<float>(eng::Screen::Height());
    if (w == lastScreenWidth && h == lastScreenHeight) return;
    lastScreenWidth = w;
    lastScreenHeight = h;
    if (w <= 0) return;
    // In float, an exact 9:16 screen gives the reference height itself (1137.7778 rounds to the
    // same float as 1920 x 640 / 1080), so it keeps following the width.
    scaler->SetMatchWidthOrHeight(referenceResolution.y > h * referenceResolution.x / w ? 1.0f
                                                                                        : 0.0f);
    eng::ui::Canvas::ForceUpdateCanvases();
}

}  // namespace br
