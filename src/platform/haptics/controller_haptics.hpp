#pragma once
// Haptics on a desktop: the rumble of the first connected game controller, when the engine has
// started SDL's game-controller support and one is connected; otherwise nothing. A controller
// plugged in or out during play is picked up at the next effect. Main thread only.
#include "platform/haptics/haptics_service.hpp"

struct _SDL_GameController;

namespace plat {

class ControllerHaptics : public HapticsService {
public:
    ControllerHaptics() = default;
    ~ControllerHaptics() override;
    ControllerHaptics(const ControllerHaptics&) = delete;
    ControllerHaptics& operator=(const ControllerHaptics&) = delete;

protected:
    void PlayImpact(HapticImpact impact) override;
    void PlayContinuous(float intensity, float sharpness, float seconds) override;
    void StopPlaying() override;

private:
    // The controller to rumble, opened on demand; null when none is connected.
    _SDL_GameController* Controller();
    void Rumble(float low, float high, float seconds);

    _SDL_GameController* controller_ = nullptr;
};

}  // namespace plat
