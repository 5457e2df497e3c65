#pragma once
// The tween of any property through a getter and a setter: float, Vec2, Vec3 or Color. The getter
// is read once, when the tween starts; the setter is called on every update. Main thread.
#include <functional>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/tween/tween.hpp"

namespace eng {

namespace tween_math {

inline float Add(float a, float b) {
    return a + b;
}
inline float Sub(float a, float b) {
    return a - b;
}
inline float Scale(float a, float s) {
    return a * s;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec2 Sub(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec2 Scale(Vec2 a, float s) {
    return a * s;
}
inline Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
inline Vec3 Sub(Vec3 a, Vec3 b) {
    return a - b;
}
inline Vec3 Scale(Vec3 a, float s) {
    return a * s;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color Scale(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

template <class T>
T Lerp(T a, T b, float t) {
    return Add(a, Scale(Sub(b, a), t));
}

}  // namespace tween_math

template <class T>
class ValueTween final : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter get, Setter set, T end, double duration)
        : Tweener(duration), get_(std::move(get)), set_(std::move(set)), end_(end), change_(end) {}

private:
    void ReadStartValues() override {
        start_ = get_();
        if (relative_) end_ = tween_math::Add(start_, change_);
    }
    void ApplyFraction(float eased, std::int64_t increments) override {
        T value = tween_math::Lerp(start_, end_, eased);
        if (increments != 0)
            value = tween_math::Add(value, tween_math::Scale(tween_math::Sub(end_, start_),
                                                             static_cast<float>(increments)));
        set_(value);
    }

    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    T change_;  // the end value as given: a change from the start for relative tweens
};

}  // namespace eng
