/*
 * Wraps a BackendTransport in a component that outlives scenes and ties both callbacks of a
 * request to its own lifetime.
 */
#include "services/gs_rest_api.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "services/owned_callback.hpp"

namespace br {

void GSRestAPI::Awake() {
    Instance = this;
    // Assigned whole, so a transport field set before this runs is replaced.
    transport = BackendTransport::FromSettings();
    GetWorld().KeepAcrossSceneLoads(&Owner());
}

void GSRestAPI::GetRequest(const std::string& json, std::function<void(std::string)> onSuccess,
                           std::function<void()> onFail, const std::string& backupObject) {
    transport.Send(json, WhileAlive(*this, std::move(onSuccess)),
                   WhileAlive(*this, std::move(onFail)), backupObject);
}

}  // namespace br
