#pragma once
// Real time for the platform layer: the unscaled frame clock of the current world, in seconds
// since the world started. Headless runs advance it by the fixed step, so what is timed with it
// (simulated adverts, analytics stamps) is the same on every run. Main thread only.
#include <functional>

namespace plat {

// A source of seconds; tests pass their own.
using SecondsClock = std::function<double()>;

// The current world's unscaled time; 0 when there is no world.
double FrameRealTime();

}  // namespace plat
