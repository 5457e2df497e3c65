#include "screens/alpha_loading.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace br {

AlphaLoading* AlphaLoading::Instance() {
    eng::World* world = eng::World::Current();
    if (!world) return nullptr;
    if (auto* found = world->FindObjectOfType<AlphaLoading>(eng::IncludeInactive::Yes))
        return found;
    eng::SceneObject* object = world->CreateObject("AlphaLoadingCanvas");
    world->KeepAcrossSceneLoads(object);
    return object->AddComponent<AlphaLoading>();
}

void AlphaLoading::StartLoading(float fadeTime) {
    eng::Log::Info("AlphaLoading :: StartLoading {}", fadeTime);
}

void AlphaLoading::EndLoading(float fadeTime) {
    eng::Log::Info("AlphaLoading :: EndLoading {}", fadeTime);
}

}  // namespace br
