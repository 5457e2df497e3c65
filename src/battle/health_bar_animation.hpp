#pragma once
// Poses a stage animation at the health bar's shown share for the player: each frame the clip is
// held still at that normalised time (reversed when asked), following the bar up, down or both.
// Main thread only; runs in Update.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class Animator;
}

namespace br {

class HealthBarAnimation : public eng::Component {
public:
    eng::Ref<eng::Animator> animator;
    std::string animationName;
    bool runWhenIncrease = true;
    bool runWhenDescrease = true;
    bool isReverse = false;
    // The share the pose was last taken at; below 0 means none yet.
    float shownValue = -1.0f;

    void Update() override;
};

}  // namespace br
