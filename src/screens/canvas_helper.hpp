#pragma once
// Keeps the child rectangle named "SafeArea" of each canvas fitted to the screen's safe area, and
// watches the screen for all canvases at once: on a desktop for resolution changes, on a phone for
// orientation and safe-area changes. Only the first live helper watches; the others wait their
// turn.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/signal.hpp"

namespace eng::ui {
class Canvas;
class RectTransform;
}  // namespace eng::ui

namespace br {

class CanvasHelper : public eng::Component {
public:
    static eng::ui::Signal<> onOrientationChange;
    static eng::ui::Signal<> onResolutionChange;

    // False until the first orientation or resolution change.
    static bool isLandscape();
    // Live helpers in the order they were created.
    static const std::vector<eng::Ref<CanvasHelper>>& helpers();

    // The layout size of the first helper's canvas; (0, 0) with an error line when none lives.
    static eng::Vec2 GetCanvasSize();
    // The layout size of the first safe-area child any helper has; the canvas size when none has.
    static eng::Vec2 GetSafeAreaSize();

    static void SafeAreaChanged();
    static void OrientationChanged();
    static void ResolutionChanged();
    // Forgets the recorded screen, as at the start of a run (tests).
    static void ForgetScreenInfo();

    // Anchors the safe-area child to the part of the canvas the safe area covers.
    void ApplySafeArea();

    eng::Ref<eng::ui::Canvas> canvas;
    eng::Ref<eng::ui::RectTransform> rectTransform;
    eng::Ref<eng::ui::RectTransform> safeAreaTransform;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace br
