#pragma once
// Shakes and punches of a Vec3 property (position, rotation as (0, 0, degrees), scale): the
// property moves around the value it had when the tween started and comes back to it at the end.
// A shake follows a path of random offsets drawn when the tween is made from the seed it is
// given, so the same seed gives the same shake. Main thread.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace eng {

// A small, portable random sequence (SplitMix64): the same seed gives the same numbers everywhere.
class TweenRandom {
public:
    explicit TweenRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }

private:
    std::uint64_t state_;
};

enum class ShakeShape {
    Planar,   // offsets point in random directions of the x-y plane (positions)
    PerAxis,  // every axis swings from side to side on its own (rotation, scale)
};

// A tween that moves a Vec3 property around the value it had when the tween started.
class OffsetTweener : public Tweener {
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

protected:
    OffsetTweener(Getter get, Setter set, double duration)
        : Tweener(duration), get_(std::move(get)), set_(std::move(set)) {}
    void ShowOffset(Vec3 offset) { set_(start_ + offset); }

private:
    void ReadStartValues() override { start_ = get_(); }

    Getter get_;
    Setter set_;
    Vec3 start_;
};

class ShakeTween final : public OffsetTweener {
public:
    ShakeTween(Getter get, Setter set, double duration, Vec3 strength, ShakeStyle style,
               ShakeShape shape, std::uint64_t seed);

private:
    void ApplyFraction(float eased, std::int64_t increments) override;

    std::vector<Vec3> offsets_;  // the path's points; the last one is zero
};

// A punch: a push towards `punch` that swings back and forth `vibrato` times while it dies away;
// elasticity (0 to 1) is how far the swings go past the rest value.
class PunchTween final : public OffsetTweener {
public:
    PunchTween(Getter get, Setter set, double duration, Vec3 punch, int vibrato, float elasticity);

private:
    void ApplyFraction(float eased, std::int64_t increments) override;

    Vec3 punch_;
    int vibrato_;
    float elasticity_;
};

}  // namespace eng
