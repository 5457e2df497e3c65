/*
 * Implements the per-sample building blocks of the synthesiser. The noise, oscillator and filter
 * classes carry state from one call to the next, so each voice needs its own instance and must
 * call it once per sample, in order. AdsrLevel and PanGains are pure functions of their arguments.
 */
#include "dsp.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stereo_buffer.hpp"

namespace songtool {

namespace {

// Correction for a step of height 2 at phase 0, spread over one sample on either side.
double PolyBlep(double phase, double increment) {
    // Runs from -1 at the edge to 0 one sample later: with increment 0.01, phase 0.002 gives t =
    // 0.2 and a result of -0.64. An increment of 0 enters neither branch, so nothing divides by
    // it.
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Noise::Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t bits = state_ * 0x2545F4914F6CDD1Dull;
    // The top 53 bits divided by 2^52 span 0 to just under 2; subtracting 1 centres them on zero.
    return static_cast<float>(static_cast<double>(bits >> 11) / 4503599627370496.0 - 1.0);
}

float Oscillator::Next(double hz, Wave wave, float pulseWidth) {
    // The cap of half a cycle per sample also means that one subtraction is enough to wrap the
    // phase below.
    const double increment = std::clamp(hz / kSampleRate, 0.0, 0.5);
    double value = 0.0;
    switch (wave) {
        case Wave::Saw:
            value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, increment);
            break;
        case Wave::Square:
        case Wave::Triangle: {
            // Phase measured from the falling edge: with width 0.18, phase 0.20 becomes 0.02.
            const double falling = std::fmod(phase_ + 1.0 - pulseWidth, 1.0);
            value = (phase_ < pulseWidth ? 1.0 : -1.0) + PolyBlep(phase_, increment) -
                    PolyBlep(falling, increment);
            if (wave == Wave::Triangle) {
                // A leaky integral of the square is a band-limited triangle.
                triangle_ =
                    static_cast<float>(increment * 4.0 * value + (1.0 - increment) * triangle_);
                value = triangle_;
            }
            break;
        }
    }
    phase_ += increment;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(value);
}

StateVariableFilter::Output StateVariableFilter::Process(float input, float cutoffHz,
                                                         float resonance) {
    // tan grows without bound towards half the sample rate, so the cutoff stays below it.
    const float cutoff = std::clamp(cutoffHz, 20.0f, 0.45f * kSampleRate);
    const float g = std::tan(std::numbers::pi_v<float> * cutoff / kSampleRate);
    const float k = 1.0f / std::max(resonance, 0.5f);
    const float a1 = 1.0f / (1.0f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = input - ic2_;
    const float v1 = a1 * ic1_ + a2 * v3;
    const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, input - k * v1 - v2};
}

float OnePole::Low(float input, float cutoffHz) {
    const float a = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHz / kSampleRate);
    state_ += a * (input - state_);
    return state_;
}

float AdsrLevel(double t, double gate, float attack, float decay, float sustain, float release) {
    const auto held = [&](double at) -> double {
        if (at < attack) return at / attack;
        // Decay is a time constant, floored to avoid dividing by zero.
        return sustain + (1.0 - sustain) * std::exp(-(at - attack) / std::max(decay, 1e-4f));
    };
    if (t < 0.0) return 0.0f;
    if (t < gate) return static_cast<float>(held(t));
    const double afterGate = t - gate;
    if (afterGate >= release) return 0.0f;
    // Release starts from the level reached at the gate, so a note cut off halfway through its
    // attack fades from 0.5 without a jump.
    return static_cast<float>(held(gate) * (1.0 - afterGate / release));
}

void PanGains(float pan, float* left, float* right) {
    // Maps -1..1 to 0..pi/2; the centre gives both sides about 0.707.
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    *left = std::cos(angle);
    *right = std::sin(angle);
}

}  // namespace songtool
