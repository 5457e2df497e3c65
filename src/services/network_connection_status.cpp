/*
 * Runs a timer that, while switched on, fetches an address at intervals and turns a run of
 * failures into a connected flag. Update starts each ping, checkNetwork sends it and OnPing counts
 * its result.
 */
#include "services/network_connection_status.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "platform/http/address_for_log.hpp"
#include "platform/http/http_client.hpp"
#include "services/owned_callback.hpp"

namespace br {

void NetworkConnectionStatus::Update() {
    if (!isActive) return;
    currentTime += GetWorld().GetTime().deltaTime;
    if (currentTime <= checkNetworkTime) return;
    // The timer restarts from zero and drops the excess: with an interval of 5, a ping at 5.1 is
    // followed by another full wait.
    currentTime = 0;
    checkNetwork(WhileAlive(*this, [this](bool ok) { OnPing(ok); }));
}

void NetworkConnectionStatus::checkNetwork(std::function<void(bool)> callback) {
    plat::Http().Send({plat::HttpMethod::Get, checkNetworkURL, {}, {}},
                      [callback = std::move(callback)](const plat::HttpResponse& reply) {
                          if (callback) callback(reply.Succeeded());
                      });
}

void NetworkConnectionStatus::OnPing(bool succeeded) {
    // With a checkNetworkCount of 3, two failures leave isConnected true, the third clears it, and
    // one success resets the count and sets it again.
    numberError = succeeded ? 0 : numberError + 1;
    if (numberError < checkNetworkCount) {
        isConnected = true;
        return;
    }
    isConnected = false;
    eng::Log::Info("CHECKED NETWORK ERROR :: PING URL {}", plat::AddressForLog(checkNetworkURL));
}

}  // namespace br
