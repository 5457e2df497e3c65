#pragma once
// Easing curves for tweens: the standard set (linear, sine, quad, cubic, quart, quint, expo, circ,
// back, elastic, bounce; each in, out and in-out). Every curve maps 0 to 0 and 1 to 1; back and
// elastic overshoot in between. Tweens use OutQuad unless told otherwise. Pure functions; any
// thread.
namespace eng {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for a time fraction t in [0, 1] (values outside are clamped).
float EaseValue(Ease ease, float t);

}  // namespace eng
