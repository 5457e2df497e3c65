#pragma once
// An effect a stage fires at the right moment (a song time, a collision, a beat); what it does is
// up to the kind. The base does nothing.
#include "engine/core/component.hpp"

namespace br {

class DoTrigger : public eng::Component {
public:
    virtual void Trigger() {}
};

}  // namespace br
