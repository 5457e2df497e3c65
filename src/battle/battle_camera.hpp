#pragma once
// The battle's orthographic view: its size (half the visible height in world units), the screen
// it draws to and the conversion between screen pixels (y down, origin top left) and the world.
// The camera looks at its object's position. Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace br {

class BattleCamera : public eng::Component {
public:
    float orthographicSize = 5.0f;
    int screenWidth = 540;
    int screenHeight = 960;

    float Aspect() const;
    eng::Vec3 ScreenToWorldPoint(eng::Vec2 screen) const;
    eng::Vec2 WorldToScreenPoint(eng::Vec3 world) const;

    // The world is drawn through the engine camera on the same object, kept at this size.
    void LateUpdate() override;
};

}  // namespace br
