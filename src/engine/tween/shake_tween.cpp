/*
 * Turns an eased time fraction into an offset that the base class adds to the start value. A shake
 * draws its whole path in the constructor and later only interpolates along it, while a punch
 * computes a damped sine afresh from the fraction.
 */
#include "engine/tween/shake_tween.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr float kPi = 3.14159265358979323846f;
}

std::uint64_t TweenRandom::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

ShakeTween::ShakeTween(Getter get, Setter set, double duration, Vec3 strength, ShakeStyle style,
                       ShakeShape shape, std::uint64_t seed)
    : OffsetTweener(std::move(get), std::move(set), duration) {
    TweenRandom random(seed);
    float randomness = std::clamp(style.randomness, 0.0f, 180.0f);
    // Vibrato counts points per second: 10 over 0.5 s gives 5 points. At least two are needed, so
    // that one moving point precedes the final zero and points - 1 below is never zero.
    int points = std::max(2, static_cast<int>(std::lround(std::max(style.vibrato, 1) * duration)));
    offsets_.resize(static_cast<std::size_t>(points));
    float angle = random.Unit() * 360;
    for (int i = 0; i + 1 < points; ++i) {
        // With 5 points the fades are 1, 0.75, 0.5 and 0.25.
        float fade = style.fade == ShakeFade::Out ? 1 - static_cast<float>(i) / (points - 1) : 1;
        Vec3& o = offsets_[static_cast<std::size_t>(i)];
        if (shape == ShakeShape::Planar) {
            // Each move heads roughly back across the rest point, turned by up to `randomness`.
            if (i > 0) angle += 180 + (random.Unit() * 2 - 1) * randomness;
            float r = angle * kPi / 180;
            o = Vec3(std::cos(r) * strength.x, std::sin(r) * strength.y, 0) * fade;
        } else {
            float side = i % 2 == 0 ? 1.0f : -1.0f;
            auto swing = [&](float s) {
                return side * s * fade * (1 - random.Unit() * randomness / 180);
            };
            o = Vec3(swing(strength.x), swing(strength.y), swing(strength.z));
        }
    }
}

void ShakeTween::ApplyFraction(float eased, std::int64_t) {
    float p = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(offsets_.size());
    // With 5 points, 0.5 gives p = 2.5, halfway from point 1 to point 2. At 1, p is 5 and the
    // index is held at 4, so the blend lands fully on the last point.
    std::size_t i = std::min(static_cast<std::size_t>(p), offsets_.size() - 1);
    Vec3 from = i == 0 ? Vec3::Zero() : offsets_[i - 1];
    ShowOffset(Vec3::Lerp(from, offsets_[i], p - static_cast<float>(i)));
}

PunchTween::PunchTween(Getter get, Setter set, double duration, Vec3 punch, int vibrato,
                       float elasticity)
    : OffsetTweener(std::move(get), std::move(set), duration),
      punch_(punch),
      vibrato_(std::max(vibrato, 1)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchTween::ApplyFraction(float eased, std::int64_t) {
    float t = std::clamp(eased, 0.0f, 1.0f);
    // With vibrato 4 and elasticity 0.5, t = 0.375 gives a sine of -1, halved to -0.5, then faded
    // by 0.625 to -0.3125 of the punch.
    float swing = std::sin(kPi * static_cast<float>(vibrato_) * t);
    if (swing < 0) swing *= elasticity_;
    ShowOffset(punch_ * (swing * (1 - t)));
}

}  // namespace eng
