#pragma once
// Chooses whether the canvas scaler on its object follows the screen's width or its height: the
// width on screens as narrow as the 640 x 1137.7778 (9:16) portrait reference or narrower, the
// height on wider ones, so a wide screen never pushes the layout off its top and bottom.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng::ui {
class CanvasScaler;
}

namespace br {

class CanvasScaleMatchModifier : public eng::Component {
public:
    eng::Vec2 referenceResolution{640.0f, 1137.7778f};
    float lastScreenWidth = 0;
    // A desktop window can change its height alone, which changes its shape just as well.
    float lastScreenHeight = 0;
    eng::Ref<eng::ui::CanvasScaler> canvasScaler;

    void UpdateMatch();

    void Awake() override;
    void Update() override;
};

}  // namespace br
