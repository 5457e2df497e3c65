#include "engine/core/frame_pacer.hpp"

#include <algorithm>

namespace eng {
namespace {

// Shorter waits are not worth a sleep: the scheduler's granularity is of that order.
constexpr double kShortestSleep = 0.0005;

}  // namespace

FramePacer::FramePacer(double period) : period_(std::max(period, 0.001)) {}

double FramePacer::SleepAfterFrame(double now) {
    if (!started_ || now - deadline_ > period_) {
        started_ = true;
        deadline_ = now + period_;
        return 0;
    }
    const double wait = deadline_ - now;
    if (wait < kShortestSleep) {
        // The frame took its period (a present waited for vsync) or a little more.
        deadline_ = std::max(deadline_, now) + period_;
        return 0;
    }
    deadline_ += period_;
    return wait;
}

double RefreshPeriod(int hertz) {
    return 1.0 / (hertz > 0 ? hertz : 60);
}

}  // namespace eng
