#include "screens/alpha_loading.hpp"

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace br {
namespace {

constexpr float kSelfHideSeconds = 0.5f;

}  // namespace

AlphaLoading* AlphaLoading::Instance() {
    if (instance) return instance.Get();
    eng::World* world = eng::World::Current();
    if (!world) return nullptr;
    const auto recipe = eng::Resources::Load<eng::Template>(kTemplateName);
    if (!recipe) return nullptr;
    eng::SceneObject* root = world->Instantiate(*recipe);
    world->KeepAcrossSceneLoads(root);
    if (!root->GetComponent<AlphaLoading>()) {
        eng::Log::Error("AlphaLoading :: the template {} has no overlay at its root",
                        kTemplateName);
        world->Destroy(root);
        return nullptr;
    }
    return instance.Get();
}

void AlphaLoading::Awake() {
    if (instance && instance.Get() != this) {
        GetWorld().Destroy(&Owner());
        return;
    }
    instance = this;
    SetRaised(false);
}

void AlphaLoading::Start() {
    Init();
}

void AlphaLoading::Update() {
    UpdateProgress();
}

void AlphaLoading::StartLoading(float duration) {
    if (destroyPending_) {
        // Raised again while a lowering was pending: the overlay stays, counting afresh.
        StopAllRoutines();
        destroyPending_ = false;
        percent = 0;
        customTextShown = false;
    }
    Init();
    FadeBackground(1, duration);
    SetRaised(true);
}

void AlphaLoading::EndLoading(float duration) {
    Hide(duration);
}

void AlphaLoading::Init() {
    if (eng::ui::Text* label = loadingText.Get())
        label->SetText(PercentText(percent, percentSuffix));
    timer = 0;
    // At once, without touching a fade already on its way in (the first update inits again).
    if (eng::ui::Image* image = bg.Get()) {
        eng::Color color = image->GetColor();
        color.a = 0;
        image->SetColor(color);
    }
}

void AlphaLoading::Hide(float duration) {
    FadeBackground(0, duration);
    SetRaised(false);
    percent = 100;
    destroyPending_ = true;
    StartRoutine(DestroyAfter(duration));
}

void AlphaLoading::ShowCustomLoadingText(std::string_view text) {
    customTextShown = true;
    if (eng::ui::Text* label = loadingText.Get()) label->SetText(text);
}

void AlphaLoading::UpdateProgress() {
    percent = StepFakePercent(percent, percentSteps);
    if (!customTextShown) {
        if (eng::ui::Text* label = loadingText.Get())
            label->SetText(PercentText(percent, percentSuffix));
    }
    timer += static_cast<float>(GetWorld().GetTime().deltaTime);
    // Once lowering, the pending removal stands; asking again would only restart the fade.
    if (timer > static_cast<float>(maxTimeDestroy) && !destroyPending_) Hide(kSelfHideSeconds);
}

void AlphaLoading::FadeBackground(float alpha, float duration) {
    eng::ui::Image* image = bg.Get();
    if (!image) return;
    // One fade at a time: a lowering replaces a raising still under way, and the reverse.
    eng::Tweens().Kill(image);
    eng::Tweens().Fade(*image, alpha, duration);
}

void AlphaLoading::SetRaised(bool raised) {
    raised_ = raised;
    if (eng::ui::Image* image = bg.Get()) image->SetRaycastTarget(raised);
}

eng::Routine AlphaLoading::DestroyAfter(float seconds) {
    co_await eng::WaitForSeconds{seconds};
    GetWorld().Destroy(&Owner());
}

}  // namespace br
