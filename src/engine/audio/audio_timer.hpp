#pragma once
// The high-resolution timer the mixer smooths its clock with, as an injectable function so tests
// drive it by hand. Called on the audio thread (once per buffer) and on the main thread (when a
// smoothed time is read); a timer must be safe to call from both.
#include <functional>

namespace eng {

// Seconds since an arbitrary origin, never decreasing.
using AudioTimer = std::function<double()>;

// SDL's performance counter, in seconds.
AudioTimer PerformanceCounterTimer();

}  // namespace eng
