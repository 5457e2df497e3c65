#pragma once
// The autoplay bot: presses a player note's lane as the note reaches the tap line and lets go at
// once for a short note, or once a held note has ended. It plays through the touch input like a
// player's keys, so every hit goes through the battle's touch path. Main thread only.
#include <array>

#include "engine/core/component.hpp"

namespace br {

class TouchWriter;

class AutoPlayer : public eng::Component {
public:
    explicit AutoPlayer(TouchWriter& touches) : touches_(touches) {}

    void Update() override;

private:
    TouchWriter& touches_;
    std::array<bool, 4> holding_{};  // a long note is held in the lane
    std::array<bool, 4> tapped_{};   // the lane was pressed for a short note last frame
};

}  // namespace br
