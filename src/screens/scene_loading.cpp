/*
 * Keeps one overlay for the run: the first component to wake claims `instance`, and Instance()
 * builds one from the template when there is none. StartLoading shows the panels, Update steps the
 * percentage and rewrites the label each frame, and EndLoading hides the panels after a delay.
 */
#include "screens/scene_loading.hpp"

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace br {

SceneLoading* SceneLoading::Instance() {
    if (instance) return instance.Get();
    eng::World* world = eng::World::Current();
    if (!world) return nullptr;
    const auto recipe = eng::Resources::Load<eng::Template>(kTemplateName);
    if (!recipe) return nullptr;
    eng::SceneObject* root = world->Instantiate(*recipe);
    world->KeepAcrossSceneLoads(root);
    SceneLoading* overlay = instance.Get();
    // Relies on Awake having filled `instance` during Instantiate. An overlay anywhere but at the
    // template's root fails the check, and the new object is destroyed.
    if (!overlay || &overlay->Owner() != root) {
        eng::Log::Error("SceneLoading :: the template {} has no overlay at its root",
                        kTemplateName);
        world->Destroy(root);
        return nullptr;
    }
    overlay->Hide();
    return overlay;
}

void SceneLoading::Awake() {
    // The first one is the overlay; a later one is left alone, neither adopted nor removed.
    if (!instance) instance = this;
}

void SceneLoading::Start() {
    WriteLabel();
}

void SceneLoading::Update() {
    percent = StepFakePercent(percent, percentSteps);
    WriteLabel();
}

void SceneLoading::StartLoading() {
    // A hide still pending from the last EndLoading would switch the panels off mid-load.
    StopRoutine(pendingHide_);
    percent = 0;
    WriteLabel();
    ShowPanels(true);
}

void SceneLoading::EndLoading() {
    Hide();
}

// Stopping the pending routine restarts the delay: calls at 0 s and 0.1 s hide the panels at about
// 0.3 s, not 0.2 s.
void SceneLoading::Hide() {
    percent = 100;
    StopRoutine(pendingHide_);
    pendingHide_ = StartRoutine(HideAfter(kHideSeconds));
}

void SceneLoading::WriteLabel() {
    if (eng::ui::Text* label = loadingText.Get())
        label->SetText(PercentText(percent, percentSuffix));
}

void SceneLoading::ShowPanels(bool shown) {
    if (eng::SceneObject* o = bg.Get()) o->SetActive(shown);
    if (eng::SceneObject* o = content.Get()) o->SetActive(shown);
}

eng::Routine SceneLoading::HideAfter(float seconds) {
    co_await eng::WaitForSeconds{seconds};
    ShowPanels(false);
}

}  // namespace br
