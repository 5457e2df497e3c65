#pragma once
// An effect that raises an event bound in the stage. Main thread only.
#include "battle/do_trigger.hpp"
#include "battle/scene_event.hpp"
#include "engine/core/component.hpp"

namespace br {

class LogicTrigger : public eng::Cloneable<LogicTrigger, DoTrigger> {
public:
    SceneEvent OnTrigger;

    void Trigger() override {
        if (OnTrigger.IsSet()) OnTrigger.Invoke();
    }
    void RemapRefs(eng::RefRemap& remap) override { OnTrigger.RemapRefs(remap); }
};

}  // namespace br
