#pragma once
// A side-to-side swing of a world object: its world x follows range × cos((t + offset) × speed),
// t being the game time since start-up, around x = 0 of the world (not around where it started).
// The offset is drawn each time the component is enabled. Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace br {

class MovingLoop : public eng::Cloneable<MovingLoop> {
public:
    float range = 3.0f;
    float speed = 2.0f;
    float timeOffset = 0.0f;
    float currentOffset = 0.0f;
    eng::Vec3 newPosition;

    void OnEnable() override;
    void Update() override;

    // The swing at game time t.
    static float Offset(float range, float speed, float timeOffset, double t);
    // A random start along the swing: a draw from 0 to 1 divided by the speed.
    static float DrawTimeOffset(float speed);
};

}  // namespace br
