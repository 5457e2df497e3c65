/*
 * Synthesises each drum hit sample by sample and mixes it into the buffer at the given frame. One
 * noise value is drawn per rendered frame, so every hit advances the shared generator by a fixed
 * amount, and changing the order or number of hits changes the noise of later ones.
 */
#include "drum_kit.hpp"

#include <cmath>
#include <numbers>

namespace songtool {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

size_t Frames(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

}  // namespace

void RenderKick(StereoBuffer& out, size_t frame, float gain, Noise& noise) {
    double phase = 0.0;
    for (size_t i = 0; i < Frames(0.45); ++i) {
        const double t = double(i) / kSampleRate;
        const double hz = 48.0 + 120.0 * std::exp(-t / 0.03);
        // Phase is accumulated because the pitch moves, from 168 Hz down towards 48 Hz; sin(2 pi
        // hz t) would give the wrong sweep.
        phase += kTwoPi * hz / kSampleRate;
        const double body = std::sin(phase) * std::exp(-t / 0.16);
        const double click = noise.Next() * std::exp(-t / 0.0015) * 0.35;
        // tanh bounds the sum before the gain is applied, so no sample exceeds gain.
        const float sample = static_cast<float>(std::tanh(1.6 * (body + click)) * gain);
        out.Add(frame + i, sample, sample);
    }
}

void RenderSnare(StereoBuffer& out, size_t frame, float gain, Noise& noise) {
    StateVariableFilter filter;
    double phase = 0.0;
    for (size_t i = 0; i < Frames(0.3); ++i) {
        const double t = double(i) / kSampleRate;
        phase += kTwoPi * (190.0 - 20.0 * t) / kSampleRate;
        const double tone = std::sin(phase) * std::exp(-t / 0.05) * 0.55;
        const float rattle = filter.Process(noise.Next(), 3200.0f, 0.7f).band;
        const double sample = (tone + rattle * 1.4 * std::exp(-t / 0.09)) * gain;
        // The left side is slightly quieter, which sets the snare just right of centre.
        out.Add(frame + i, static_cast<float>(sample * 0.95), static_cast<float>(sample));
    }
}

void RenderHat(StereoBuffer& out, size_t frame, float gain, bool open, Noise& noise) {
    OnePole smooth;
    const double decay = open ? 0.16 : 0.025;
    float left = 0.0f, right = 0.0f;
    PanGains(0.3f, &left, &right);
    // Five decay times bring the level down to about 0.7%: 0.125 s closed, 0.8 s open.
    for (size_t i = 0; i < Frames(decay * 5.0); ++i) {
        const double t = double(i) / kSampleRate;
        const float white = noise.Next();
        const float bright = white - smooth.Low(white, 7000.0f);
        const float sample = static_cast<float>(bright * std::exp(-t / decay) * gain);
        out.Add(frame + i, sample * left, sample * right);
    }
}

}  // namespace songtool
