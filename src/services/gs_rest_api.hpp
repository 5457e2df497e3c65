#pragma once
// The backend transport component: its settings come from the operator's (BackendTransport), and
// the most recently created one is Instance. It survives scene loads. A request's callbacks do
// nothing once the component is gone. Main thread only.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "services/backend_transport.hpp"

namespace br {

class GSRestAPI : public eng::Component {
public:
    static inline eng::Ref<GSRestAPI> Instance;

    BackendTransport transport;

    void Awake() override;
    // Starts the request and returns at once.
    void GetRequest(const std::string& json, std::function<void(std::string)> onSuccess,
                    std::function<void()> onFail, const std::string& backupObject);
};

}  // namespace br
