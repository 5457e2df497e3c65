#pragma once
// The game-over panel: makes room for a stage's own game-over animation.
//
// Outline: the animator slot the HUD fills is here; hiding the default art is still to come.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class GameOverController : public eng::Component {
public:
    eng::Ref<eng::SceneObject> animator;
};

}  // namespace br
