#include "platform/haptics/controller_haptics.hpp"

#include <SDL.h>

#include <algorithm>

namespace plat {
namespace {

struct ImpactRumble {
    float low;
    float high;
    float seconds;
};

// Short, mostly high-frequency pulses feel like a phone's taps; stronger ones add the low motor.
ImpactRumble RumbleOf(HapticImpact impact) {
    switch (impact) {
        case HapticImpact::Light:
            return {0.1f, 0.35f, 0.04f};
        case HapticImpact::Medium:
            return {0.35f, 0.6f, 0.06f};
        case HapticImpact::Heavy:
            return {0.8f, 1.0f, 0.1f};
    }
    return {0.0f, 0.0f, 0.0f};
}

Uint16 Strength(float value) {
    return static_cast<Uint16>(std::clamp(value, 0.0f, 1.0f) * 0xFFFF);
}

}  // namespace

ControllerHaptics::~ControllerHaptics() {
    // After SDL has shut down its controllers are gone with it.
    if (controller_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(controller_);
}

_SDL_GameController* ControllerHaptics::Controller() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        controller_ = nullptr;
        return nullptr;
    }
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    return controller_;
}

void ControllerHaptics::Rumble(float low, float high, float seconds) {
    if (_SDL_GameController* controller = Controller())
        SDL_GameControllerRumble(controller, Strength(low), Strength(high),
                                 static_cast<Uint32>(std::max(0.0f, seconds) * 1000.0f));
}

void ControllerHaptics::PlayImpact(HapticImpact impact) {
    const ImpactRumble r = RumbleOf(impact);
    Rumble(r.low, r.high, r.seconds);
}

// Sharpness moves the effect from the low (soft) motor towards the high (crisp) one.
void ControllerHaptics::PlayContinuous(float intensity, float sharpness, float seconds) {
    const float s = std::clamp(sharpness, 0.0f, 1.0f);
    Rumble(intensity * (1.0f - s), intensity * s, seconds);
}

void ControllerHaptics::StopPlaying() {
    if (controller_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        SDL_GameControllerRumble(controller_, 0, 0, 0);
}

}  // namespace plat
