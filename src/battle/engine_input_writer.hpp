#pragma once
// The bot's and a script's presses written into the engine's input, as the platform's events are:
// a lane press is its lane key (D F J K), a finger is an injected touch. The battle then reads
// them through its ordinary touch input and the UI through its event system, so a script can
// press the pause button or the result panel's buttons as a player would, and the real keyboard
// and mouse keep working beside it. Main thread only; does nothing while no input is attached.
#include <array>

#include "battle/touch_input.hpp"

namespace br {

class EngineInputWriter final : public TouchWriter {
public:
    void PressLane(int lane) override;
    void ReleaseLane(int lane) override;
    bool IsLaneDown(int lane) const override;
    void TouchDown(int fingerId, eng::Vec2 position) override;
    void TouchMove(int fingerId, eng::Vec2 position) override;
    void TouchUp(int fingerId) override;

private:
    std::array<bool, 4> laneDown_{};
};

}  // namespace br
