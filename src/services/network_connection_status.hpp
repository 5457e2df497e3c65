#pragma once
// A network check a screen may switch on: while active it fetches an address every
// checkNetworkTime seconds and counts the failures in a row; checkNetworkCount of them mark the
// network as disconnected, one success as connected again. Nothing in the game switches it on.
// Pings may overlap when one takes longer than the interval. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class NetworkConnectionStatus : public eng::Component {
public:
    static inline eng::Ref<NetworkConnectionStatus> ins;
    static inline bool isActive = false;

    bool isConnected = true;
    std::string checkNetworkURL;
    float checkNetworkTime = 0;
    int checkNetworkCount = 0;
    float currentTime = 0;
    int numberError = 0;

    static void setActive(bool active) { isActive = active; }

    void Start() override { ins = this; }
    void Update() override;
    // Fetches the address once; the callback gets whether it answered without an error.
    void checkNetwork(std::function<void(bool)> callback);

private:
    void OnPing(bool succeeded);
};

}  // namespace br
