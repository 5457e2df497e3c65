#include "services/remote_config.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"

namespace br {

void RemoteConfigLoaded::AddListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void RemoteConfigLoaded::Invoke() const {
    // A copy: a listener may add another.
    const auto listeners = listeners_;
    for (const auto& listener : listeners)
        listener();
}

void RemoteConfig::Awake() {
    if (ins && ins.Get() != this) {
        GetWorld().Destroy(&Owner());
        return;
    }
    ins = this;
    GetWorld().KeepAcrossSceneLoads(&Owner());
}

}  // namespace br
