#pragma once
// When enabled: plays the particle effect on its object, when there is one, and the sound effect
// named `soundFx`, when it is not empty, at the default volume. Main thread only.
#include <string>

#include "engine/core/component.hpp"

namespace br {

class PlayOnEnable : public eng::Cloneable<PlayOnEnable> {
public:
    std::string soundFx;

    void OnEnable() override;
};

}  // namespace br
