#pragma once
// The first scene's component in runs that play a song straight from the command line: once the
// run's objects are awake, it does what the run asks (it enters that song's battle) in place of
// the loading screen.
#include <functional>

#include "engine/core/component.hpp"

namespace br {

class BootLoader : public eng::Component {
public:
    static inline std::function<void(eng::World&)> start;

    void Start() override;
};

}  // namespace br
