#pragma once
// A beat listener: characters and beat-driven stage animations move on each beat.

namespace br {

class ITick {
public:
    virtual ~ITick() = default;
    // Called once per beat with the clock's tempo in beats per minute.
    virtual void Tick(int bpm) = 0;
};

}  // namespace br
