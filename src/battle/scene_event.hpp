#pragma once
// An event without arguments bound in a stage: a list of calls, each sending one message with a
// text argument to an object of the stage (SceneObject::SendMessage, so any component's handler,
// such as the stage animation events), or switching the object on or off ("SetActive" with "true"
// or "false"). Code may add listeners too. A call whose object is gone does nothing. Main thread
// only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"

namespace eng {
class RefRemap;
class SceneObject;
}  // namespace eng

namespace br {

struct SceneCall {
    eng::Ref<eng::SceneObject> target;
    std::string message;
    std::string argument;
};

class SceneEvent {
public:
    static constexpr const char* kSetActive = "SetActive";

    std::vector<SceneCall> calls;

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    bool IsSet() const { return !calls.empty() || !listeners_.empty(); }
    // Makes every call, in order, then calls the listeners.
    void Invoke() const;
    void RemapRefs(eng::RefRemap& remap);

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace br
