#pragma once
// A scale pulse on every beat: the object snaps back to the size it had when it first updated,
// grows to `scale` over `time` seconds, then shrinks back over the same time. A beat that comes
// before the pulse is over starts it again from the base size.
#include "battle/i_tick.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace br {

class ImageScaleTick : public eng::Component, public ITick {
public:
    eng::Vec2 scale{1.0f, 1.0f};
    float time = 0.5f;
    eng::Vec2 baseScale{1.0f, 1.0f};

    void Start() override;
    void Tick(int bpm) override;

private:
    void ScaleBack();
};

}  // namespace br
