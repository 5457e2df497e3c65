/*
 * Instance and Awake share one static reference: Instance builds an object and Awake claims the
 * reference for it, while a second overlay destroys its own object. Lowering destroys the owner
 * after the delay, and Instance then builds anew.
 */
#include "screens/alpha_loading.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"

namespace br {

AlphaLoading* AlphaLoading::Instance() {
    if (instance) return instance.Get();
    eng::World* world = eng::World::Current();
    if (!world) return nullptr;
    eng::SceneObject* object = world->CreateObject(kTemplateName);
    world->KeepAcrossSceneLoads(object);
    return object->AddComponent<AlphaLoading>();
}

void AlphaLoading::Awake() {
    if (instance && instance.Get() != this) {
        GetWorld().Destroy(&Owner());
        return;
    }
    instance = this;
}

void AlphaLoading::StartLoading(float) {
    // Init comes first because it zeroes the alpha set next.
    Init();
    bgAlpha = 1;
}

void AlphaLoading::EndLoading(float duration) {
    Hide(duration);
}

void AlphaLoading::Init() {
    timer = 0;
    bgAlpha = 0;
}

void AlphaLoading::Hide(float duration) {
    bgAlpha = 0;
    percent = 100;
    InvokeAfter(duration, [this] { GetWorld().Destroy(&Owner()); });
}

}  // namespace br
