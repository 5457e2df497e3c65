#pragma once
// A rotation shake that repeats after a random pause, drawn once when the component starts, so
// every repetition waits the same time. Its tweens are tagged with the component and die with it.
// Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace br {

class ShakeRandom : public eng::Cloneable<ShakeRandom> {
public:
    static constexpr int kRepeats = 1000;

    float minTime = 3.0f;
    float maxTime = 6.0f;
    float timeShake = 1.0f;
    float startDelay = 4.0f;  // replaced when the component starts
    eng::Vec3 strengthRotate{0.0f, 0.0f, 70.0f};

    void Start() override;
    void OnDestroy() override;
};

}  // namespace br
