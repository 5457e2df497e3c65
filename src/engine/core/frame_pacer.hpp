#pragma once
// Frame pacing for a windowed loop: after each presented frame, how long to sleep so that frames
// come at the display's rate. With a working vsync the present itself waits for the display and
// the pacer asks for (almost) no sleep; without one (the software canvas, a driver that ignores
// vsync) it sleeps to the next frame's deadline instead of letting the loop spin. Deadlines step
// by exactly one period, so the rate holds however long each sleep oversleeps; a loop that falls
// a whole period behind starts afresh rather than rushing to catch up. Main thread; the caller
// gives the time and does the sleeping.
namespace eng {

class FramePacer {
public:
    // `period`: seconds per display refresh (1/60 for a 60 Hz display).
    explicit FramePacer(double period);

    double Period() const { return period_; }
    // Seconds to sleep now, after a frame presented at `now` (a steady clock's seconds).
    double SleepAfterFrame(double now);

private:
    double period_;
    double deadline_ = 0;
    bool started_ = false;
};

// Seconds per refresh for a refresh rate in hertz; 60 Hz when the rate is unknown (0 or less).
double RefreshPeriod(int hertz);

}  // namespace eng
