#pragma once
// The remote configuration: brings the tuning values of the remote set from the platform's remote
// values into GameConfig, keeps the last received text of each key in the preferences (under the
// key itself) so that the next start begins with it, and raises onRemoteConfigLoad after each
// application. One persistent instance; a later duplicate removes its own object. Values are
// applied once when it wakes (from the cached texts) and once more in the first frame in which
// the platform reports its values ready; later changes wait for the next start. A value that
// would break play is refused with a log line and the field keeps its value. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "foundation/color.hpp"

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

    // The current raw text of a key: the fresh one once the platform's values are ready (and then
    // cached, the empty text for a key the platform lacks), else the cached one.
    static std::string GetRemoteString(std::string_view key);
    // The key's value, or fallback when its text is empty or does not parse (invariant culture).
    static int GetRemoteInt(std::string_view key, int fallback);
    static float GetRemoteFloat(std::string_view key, float fallback);
    static Color GetRemoteColor(std::string_view key, Color fallback);
    // Reads the whole remote set into GameConfig, in the table's order.
    static void LoadNewConfig();

    void Awake() override;
    void Update() override;
};

}  // namespace br
