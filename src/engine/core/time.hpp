#pragma once
// Frame time: scaled and unscaled, the time scale, time since start and since the scene loaded,
// frame count. The world advances it once per frame from the delta its caller measured; nothing
// here reads the system clock. Clocks for the frame loop: a steady wall clock and a manual clock
// that tests and headless runs advance by hand. Main thread only.
#include <cstdint>

namespace eng {

struct Time {
    // Scaled frame time never exceeds this, however long a frame took.
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;

    double deltaTime = 0;           // scaled, clamped
    double unscaledDeltaTime = 0;   // as measured
    double time = 0;                // sum of deltaTime
    double unscaledTime = 0;        // sum of unscaledDeltaTime
    double timeSinceLevelLoad = 0;  // scaled, from the last scene activation
    double timeScale = 1;
    std::int64_t frameCount = 0;

    void Advance(double measuredDelta) {
        unscaledDeltaTime = measuredDelta < 0 ? 0 : measuredDelta;
        double clamped = unscaledDeltaTime < kMaxDeltaTime ? unscaledDeltaTime : kMaxDeltaTime;
        deltaTime = clamped * (timeScale < 0 ? 0 : timeScale);
        time += deltaTime;
        unscaledTime += unscaledDeltaTime;
        timeSinceLevelLoad += deltaTime;
        ++frameCount;
    }
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds, monotonic
};

class SteadyClock final : public Clock {
public:
    double Now() const override;
};

class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0;
};

}  // namespace eng
