/*
 * Copies remote tuning texts into the game's settings, with the preferences as the cache between
 * runs. GetRemoteString chooses between fresh and cached text, the typed getters parse what it
 * returns, and LoadNewConfig walks the key table through it. Awake applies the set for the
 * surviving instance, and Update applies it again once the platform is ready.
 */
#include "services/remote_config.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "foundation/number_text.hpp"
#include "foundation/remote_tuning.hpp"
#include "platform/analytics/remote_value_source.hpp"
#include "platform/preferences.hpp"

namespace br {
namespace {

constexpr std::size_t kMaxKeyLength = 12;

}  // namespace

void RemoteConfigLoaded::AddListener(std::function<void()> listener) {
    // An empty function is dropped here because calling it in Invoke would throw.
    if (listener) listeners_.push_back(std::move(listener));
}

void RemoteConfigLoaded::Invoke() const {
    // A copy: a listener may add another.
    const auto listeners = listeners_;
    for (const auto& listener : listeners)
        listener();
}

std::string RemoteConfig::GetRemoteString(std::string_view key) {
    // A longer key is only logged; it is still read and cached like the others.
    if (key.size() > kMaxKeyLength) eng::Log::Error("ERROR : KEY IS NOT ALLOW THAN 12");
    // The development editor's fixed overrides are never applied in this game.
    const std::string cached = plat::Prefs().GetString(key, "");
    plat::RemoteValueSource& remote = plat::RemoteValues();
    if (!remote.IsReady()) return cached;
    std::string fresh = remote.GetValue(key, "");
    // An empty fresh text replaces the cached one too, so a value withdrawn remotely does not come
    // back at the next start.
    plat::Prefs().SetString(key, fresh);
    return fresh;
}

int RemoteConfig::GetRemoteInt(std::string_view key, int fallback) {
    const std::string text = GetRemoteString(key);
    return ParseInvariantInt(text).value_or(fallback);
}

float RemoteConfig::GetRemoteFloat(std::string_view key, float fallback) {
    const std::string text = GetRemoteString(key);
    const std::optional<float> value = ParseInvariantFloat(text);
    if (!value) return fallback;
    eng::Log::Info("{} = {}", key, FormatInvariantFloat(*value));
    return *value;
}

Color RemoteConfig::GetRemoteColor(std::string_view key, Color fallback) {
    return ParseHtmlColor(GetRemoteString(key)).value_or(fallback);
}

void RemoteConfig::LoadNewConfig() {
    // Each field is written right after its own read; an empty or unparsable text, or a value
    // that would break play, leaves it as it was.
    for (const RemoteTuningKey& entry : RemoteTuningKeys())
        ApplyRemoteText(entry, GetRemoteString(entry.key));
}

void RemoteConfig::Awake() {
    // A duplicate leaves before it touches ins, the settings or any listener.
    if (ins && ins.Get() != this) {
        GetWorld().Destroy(&Owner());
        return;
    }
    ins = this;
    GetWorld().KeepAcrossSceneLoads(&Owner());
    LoadNewConfig();
    if (onRemoteConfigLoad.HasListeners()) onRemoteConfigLoad.Invoke();
}

void RemoteConfig::Update() {
    // The ins test keeps a duplicate that has not been destroyed yet from applying the values a
    // second time.
    if (isLoaded || ins.Get() != this || !plat::RemoteValues().IsReady()) return;
    // Set before the listeners run, so this pass happens once per instance.
    isLoaded = true;
    eng::Log::Info("Remote config :: fresh values applied");
    LoadNewConfig();
    onRemoteConfigLoad.Invoke();
}

}  // namespace br
