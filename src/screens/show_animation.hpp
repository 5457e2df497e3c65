#pragma once
// An entrance for a UI element, played each time the element is enabled, after `delayTime`: a
// zoom, a rotation shake or a slide in from one side on its anchored position. While disabled it
// waits in the hidden state of its kind, so every enable plays the entrance anew.
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "screens/entrance.hpp"

namespace eng::ui {
class RectTransform;
}

namespace br {

class ShowAnimation : public eng::Cloneable<ShowAnimation, Entrance> {
public:
    float delayTime = 0.0f;
    eng::Ref<eng::ui::RectTransform> target;  // restPosition is its anchored position

    void Awake() override;
    void RemapRefs(eng::RefRemap& remap) override { remap.Remap(target); }

private:
    bool HasTarget() const override;
    float Delay() const override { return delayTime; }
    eng::TweenHandle Slide(eng::Vec2 end, eng::Axis axis, float seconds) override;
};

}  // namespace br
