#pragma once
// The first scene's component: loads the scene "Main" in the background.
#include "engine/core/component.hpp"

namespace br {

class BootLoader : public eng::Component {
public:
    void Start() override;
};

}  // namespace br
