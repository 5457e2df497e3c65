#pragma once
// The base of stage effects that something else sets off: one operation, Trigger. Main thread.
#include "engine/core/component.hpp"

namespace br {

class DoTrigger : public eng::Component {
public:
    virtual void Trigger() = 0;
};

}  // namespace br
