#pragma once
// The audio clock fitted to the steady clock: where the output is, in mixer frames, at any timer
// reading, from the callbacks' timestamps. Audio devices call back unevenly: late now and then,
// or several buffers at once when a sound server asks for a burst. A callback on time marks the
// moment its buffer starts to play, a late one comes after that moment and the later buffers of a
// burst are only queued, so the position heard lies on the upper edge of (buffer start - rate x
// timestamp): the fit keeps the first buffer of each burst, takes the highest such point of every
// quarter second, and fits a line through the last few seconds of those points. Its slope follows a
// device that runs a little fast or slow. The line moves a little when a new quarter second comes
// in, never by jumps the size of a buffer, so a clock read from it moves smoothly.
// Observe runs on the audio thread (the mixer's callback); it allocates nothing. The fit is plain
// data that the mixer publishes to the main thread with each buffer.
#include <array>
#include <cstdint>

namespace eng {

// frames(t) = frames + rate * (t - time): mixer frames at timer reading t.
struct AudioClockLine {
    double time = 0;
    double frames = 0;
    double rate = 0;
    bool valid = false;

    double FramesAt(double t) const { return frames + rate * (t - time); }
};

class AudioClockFit {
public:
    explicit AudioClockFit(double nominalRate);

    // A buffer starting at mixer frame `bufferStart` was asked for at timer reading `time`.
    void Observe(double time, std::int64_t bufferStart);
    const AudioClockLine& Line() const { return line_; }

private:
    static constexpr double kBinSeconds = 0.25;
    static constexpr int kBins = 16;  // four seconds of history
    // Callbacks closer together than this belong to one burst.
    static constexpr double kBurstGap = 0.001;

    struct Bin {
        double time = 0;    // of the highest point
        double offset = 0;  // bufferStart - nominal rate x (time - origin), its highest
        bool used = false;
    };

    void Refit();

    double nominal_;
    double origin_ = 0;
    bool started_ = false;
    double lastCallback_ = 0;
    std::int64_t binIndex_ = 0;  // of the bin being filled
    std::array<Bin, kBins> bins_{};
    AudioClockLine line_;
};

}  // namespace eng
