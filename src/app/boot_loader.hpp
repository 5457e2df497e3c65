#pragma once
// The first scene's component: once the run's objects are awake, loads the scene "Main" in the
// background, or, for a song played straight from the command line, does what the run asks
// instead (it enters that song's battle).
#include <functional>

#include "engine/core/component.hpp"

namespace br {

class BootLoader : public eng::Component {
public:
    static inline std::function<void(eng::World&)> start;

    void Start() override;
};

}  // namespace br
