#pragma once
// The base of the stage's effects: something decides when, and `Trigger` makes it happen. The base
// does nothing; the effect kinds (animator triggers, clips, sounds, scene events) derive from it.
// Main thread only.
#include "engine/core/component.hpp"

namespace br {

class DoTrigger : public eng::Component {
public:
    virtual void Trigger() {}
};

}  // namespace br
