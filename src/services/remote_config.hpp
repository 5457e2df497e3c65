#pragma once
// Stand-in for the remote configuration, until remote tuning is fetched: the one persistent
// instance (a later duplicate removes its own object) and the event raised after remote values
// are applied, which listeners can already join. Fetching, caching and applying values come
// later; for now nothing raises the event. Main thread only.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

// Raised after each application of remote values; no arguments, no result.
class RemoteConfigLoaded {
public:
    void AddListener(std::function<void()> listener);
    void Invoke() const;
    bool HasListeners() const { return !listeners_.empty(); }

private:
    std::vector<std::function<void()>> listeners_;
};

class RemoteConfig : public eng::Component {
public:
    // The surviving instance; empty until the first one is created.
    static inline eng::Ref<RemoteConfig> ins;

    bool isLoaded = false;
    RemoteConfigLoaded onRemoteConfigLoad;

    void Awake() override;
};

}  // namespace br
