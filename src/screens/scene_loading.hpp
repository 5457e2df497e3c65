#pragma once
// A second loading overlay, built from the template "SceneLoadingCanvas" and kept for the whole
// run: instead of fading, it switches its background and content panels on (StartLoading) and,
// 0.2 s of game time after EndLoading, off again. Its label counts the same fake percentage as
// AlphaLoading's. Scenes may hold one; no game code needs it. Main thread only.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "screens/loading_percent.hpp"

namespace eng {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace eng

namespace br {

class SceneLoading : public eng::Component {
public:
    static constexpr const char* kTemplateName = "SceneLoadingCanvas";
    static constexpr float kHideSeconds = 0.2f;

    // The overlay in use, built (and hidden at once) when there is none; null without a world or
    // without the template (logged).
    static SceneLoading* Instance();

    void StartLoading();
    void EndLoading();
    void Hide();

    void Awake() override;
    void Start() override;
    void Update() override;

    eng::Ref<eng::ui::Text> loadingText;
    eng::Ref<eng::SceneObject> bg;
    eng::Ref<eng::SceneObject> content;
    int percent = 0;
    std::string percentSuffix = "%";
    PercentSteps percentSteps = kPercentSteps;

private:
    void WriteLabel();
    void ShowPanels(bool shown);
    eng::Routine HideAfter(float seconds);

    static inline eng::Ref<SceneLoading> instance;
    eng::RoutineHandle pendingHide_;
};

}  // namespace br
