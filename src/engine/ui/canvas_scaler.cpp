#include "engine/ui/canvas_scaler.hpp"

#include <algorithm>
#include <cmath>

namespace eng::ui {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution_.x <= 0 ||
        referenceResolution_.y <= 0)
        return 1;
    if (match_ == 0) return screen.x / referenceResolution_.x;
    if (match_ == 1) return screen.y / referenceResolution_.y;
    // Blending in log space keeps a half-way match fair: twice as wide and half as tall gives 1.
    float logWidth = std::log2(screen.x / referenceResolution_.x);
    float logHeight = std::log2(screen.y / referenceResolution_.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace eng::ui
