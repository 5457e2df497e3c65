#pragma once
// A steady turn: one full turn about the view axis every `timePerLoop` seconds, linear, for ever.
// Main thread only.
#include "engine/core/component.hpp"

namespace br {

class RotationLoop : public eng::Cloneable<RotationLoop> {
public:
    static constexpr int kRepeats = 10000;

    float timePerLoop = 10.0f;

    void Start() override;
};

}  // namespace br
