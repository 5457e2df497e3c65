#pragma once
// An entrance for a world object, played each time the object is enabled: a zoom, a rotation
// shake or a slide in from one side on its local position, at once. While disabled it waits in
// the hidden state of its kind, so every enable plays the entrance anew.
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "screens/entrance.hpp"

namespace br {

class ShowAnimationTranform : public eng::Cloneable<ShowAnimationTranform, Entrance> {
public:
    eng::Ref<eng::SceneObject> target;  // restPosition is the x and y of its local position

    void Awake() override;
    void RemapRefs(eng::RefRemap& remap) override { remap.Remap(target); }

private:
    bool HasTarget() const override { return static_cast<bool>(target); }
    float Delay() const override { return 0.0f; }
    eng::TweenHandle Slide(eng::Vec2 end, eng::Axis axis, float seconds) override;
};

}  // namespace br
