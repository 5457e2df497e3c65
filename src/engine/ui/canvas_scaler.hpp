#pragma once
// The scale of a root canvas against a reference resolution: the canvas keeps the reference's
// width (match 0), its height (match 1) or a blend in between, and the other side follows the
// screen's shape, so nothing is letterboxed. Sits on the canvas's object. Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng::ui {

class CanvasScaler : public Cloneable<CanvasScaler> {
public:
    Vec2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vec2 size) { referenceResolution_ = size; }
    // 0 follows the screen's width, 1 its height; clamped to 0..1.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit on a screen of this size.
    float ScaleFactorFor(Vec2 screen) const;

private:
    Vec2 referenceResolution_{800, 600};
    float match_ = 0;
};

}  // namespace eng::ui
