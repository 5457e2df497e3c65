/*
 * Computes a picture pixel by pixel from a beat count: its whole part picks the lit floor bars,
 * its fraction drives the ring, and a slow cosine over it shifts the palette. A pixel starts as
 * sky, then takes ring light, then bar colour, so the bars lie over the ring. Nothing is kept
 * between calls, so frames can be drawn in any order.
 */
#include "videotool/show_frames.hpp"

#include <algorithm>
#include <cmath>

namespace videotool {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Clamping first keeps the conversion from overflowing; adding 0.5 rounds, so 0.5 gives 128.
std::uint8_t Byte(double v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
}

}  // namespace

void DrawShowFrame(const ShowLook& look, double seconds, eng::PixelImage& out) {
    const int w = look.width;
    const int h = look.height;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    const double beats = seconds * look.beatsPerMinute / 60.0;
    // At 120 beats per minute, 1.25 seconds is 2.5 beats: phase 0.5 in beat 2, counted from 0.
    const double beatPhase = beats - std::floor(beats);
    const int beatInBar = static_cast<int>(std::floor(beats)) % std::max(look.beatsPerBar, 1);
    // The sky turns from violet to teal and back over sixteen beats.
    const double turn = 0.5 - 0.5 * std::cos(beats / 16.0 * 2.0 * kPi);
    const Rgb top = Mix({0.10, 0.03, 0.22}, {0.02, 0.12, 0.20}, turn);
    const Rgb horizon = Mix({0.55, 0.16, 0.45}, {0.10, 0.50, 0.55}, turn);
    const Rgb ring = Mix({1.00, 0.75, 0.30}, {0.55, 1.00, 0.85}, turn);
    const double cx = w * 0.5;
    const double cy = h * 0.42;
    // A ring leaves the middle on each beat and fades as it spreads.
    const double ringRadius = beatPhase * h * 0.55;
    const double ringWidth = h * 0.025;
    const double ringStrength = 1.0 - beatPhase;
    const int bars = 6;
    for (int y = 0; y < h; ++y) {
        const double v = static_cast<double>(y) / (h - 1);
        // Squaring keeps the upper sky dark: halfway down, the mix is only a quarter of the way to
        // the horizon colour.
        const Rgb sky = Mix(top, horizon, v * v);
        std::uint8_t* row = &out.rgba[static_cast<std::size_t>(y) * w * 4];
        for (int x = 0; x < w; ++x) {
            Rgb c = sky;
            const double dx = x - cx;
            const double dy = y - cy;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Falls linearly from 1 on the radius to 0 at ringWidth to either side, 24 pixels for
            // a height of 960.
            const double ringLight = std::max(0.0, 1.0 - std::abs(d - ringRadius) / ringWidth);
            c = Mix(c, ring, ringLight * ringStrength);
            // Light bars along the floor: the bar of this beat stands tall, the others low.
            const int bar = x * bars / w;
            // With four beats per bar, bars 0 and 4 light on beat 0, bars 1 and 5 on beat 1, and
            // bar 2 alone on beat 2.
            const bool lit = bar % look.beatsPerBar == beatInBar;
            // y grows downward, so the lit bar starts at 0.62 of the height and shrinks towards
            // 0.72 during the beat.
            const double barTop = h * (lit ? 0.62 + 0.1 * beatPhase : 0.86);
            // Distance from the middle of the bar's slot in slot widths; the 0.3 limit fills the
            // central 60 percent and leaves gaps.
            const double inBar = std::abs((x + 0.5) * bars / w - bar - 0.5);
            if (y > barTop && inBar < 0.3) c = Mix(c, ring, lit ? 0.8 : 0.35);
            row[x * 4 + 0] = Byte(c.r);
            row[x * 4 + 1] = Byte(c.g);
            row[x * 4 + 2] = Byte(c.b);
            row[x * 4 + 3] = 255;
        }
    }
}

}  // namespace videotool
