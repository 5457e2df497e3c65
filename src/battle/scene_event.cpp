/*
 * Walks the bound calls in list order, switching objects on or off itself and sending other
 * messages to the target, then runs the listeners added by code.
 */
#include "battle/scene_event.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"

namespace br {

void SceneEvent::Invoke() const {
    for (const SceneCall& call : calls) {
        eng::SceneObject* target = call.target.Get();
        if (!target) continue;
        if (call.message == kSetActive) {
            // Text other than "false", even an empty one, switches the object on.
            target->SetActive(call.argument != "false");
        } else if (!target->SendMessage(call.message, call.argument)) {
            eng::Log::Warning("Stage event :: {} has no handler {}", target->Name(), call.message);
        }
    }
    for (const auto& listener : listeners_)
        listener();
}

// Touches the call targets only; listeners stay as they are.
void SceneEvent::RemapRefs(eng::RefRemap& remap) {
    for (SceneCall& call : calls)
        remap.Remap(call.target);
}

}  // namespace br
