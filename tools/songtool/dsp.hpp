#pragma once
// Small sound-making parts for the synthesiser: seeded noise, band-limited oscillators, a
// state-variable filter and envelopes. Every part is deterministic for its seed and inputs.
#include <cstdint>

#include "song_description.hpp"

namespace songtool {

// White noise in [-1, 1) from a 64-bit xorshift generator; the same seed gives the same noise.
class Noise {
public:
    explicit Noise(std::uint64_t seed)
        : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}
    float Next();

private:
    std::uint64_t state_;
};

// Saw, square (with pulse width) and triangle with polynomial band-limiting at the edges, so
// that high notes do not alias.
class Oscillator {
public:
    explicit Oscillator(double phase = 0.0) : phase_(phase) {}
    float Next(double hz, Wave wave, float pulseWidth = 0.5f);

private:
    double phase_;
    float triangle_ = 0.0f;
};

// Trapezoidal state-variable filter: low, band and high outputs from one input sample.
class StateVariableFilter {
public:
    struct Output {
        float low, band, high;
    };
    Output Process(float input, float cutoffHz, float resonance);

private:
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

// One-pole smoothing filter, used as a gentle high-pass on noise (input minus Low()).
class OnePole {
public:
    float Low(float input, float cutoffHz);

private:
    float state_ = 0.0f;
};

// Attack, decay to sustain, hold until `gate` seconds, then release.
float AdsrLevel(double t, double gate, float attack, float decay, float sustain, float release);

// Equal-power gains for a pan position from -1 (left) to 1 (right).
void PanGains(float pan, float* left, float* right);

}  // namespace songtool
