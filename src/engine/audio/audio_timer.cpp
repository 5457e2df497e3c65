/*
 * Turns SDL's performance counter into seconds, reading the frequency once so a call only divides.
 */
#include "engine/audio/audio_timer.hpp"

#include <SDL.h>

namespace eng {

AudioTimer PerformanceCounterTimer() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    return [frequency] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
}

}  // namespace eng
