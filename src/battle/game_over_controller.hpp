#pragma once
// The game-over panel: makes room for a stage's own game-over animation by hiding the default
// art, and holds the animator that hears "Confirm" when replay or home is pressed. Main thread.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Animator;
}

namespace br {

class GameOverController : public eng::Component {
public:
    // The default game-over art.
    std::vector<eng::Ref<eng::SceneObject>> listGameOverObject;
    eng::Ref<eng::Animator> animator;

    void OnEnable() override;
};

}  // namespace br
