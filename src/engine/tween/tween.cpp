/*
 * Maps a position on the timeline to a loop and a time within it, has the subclass show that
 * point, and fires the callbacks passed on the way. GoTo drives this; Tweener then turns the loop
 * time into an eased fraction.
 */
#include "engine/tween/tween.hpp"

#include <cmath>
#include <limits>

#include "engine/tween/tween_sequence.hpp"

namespace eng {

Tween::Tween(double duration) : duration_(duration > 0 ? duration : 0) {}

Tween::~Tween() = default;

double Tween::FullDuration() const {
    if (!Finite()) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * loops_;
}

// The killed flag is read from the outermost sequence, but the target is this tween's own.
bool Tween::Halted() const {
    const Tween* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->killed_ || !TargetAlive();
}

// The callback runs from a local, so it can assign a new one to its own slot without destroying
// itself. The old one returns only if the slot is still empty.
void Tween::Fire(std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> running = std::move(callback);
    callback = nullptr;
    running();
    if (!callback) callback = std::move(running);
}

// started_ stays set, so a replay keeps the first start values and does not fire onStart_ again.
void Tween::Rewind() {
    if (started_ && TargetAlive()) ApplyAt(0, 0);
    position_ = -1;
    completed_ = false;
}

void Tween::GoTo(double position) {
    if (!TargetAlive()) return;
    position_ = position;
    if (position < delay_) {
        // Only a sequence running backwards brings a started tween back into its delay.
        if (started_) {
            ApplyAt(0, 0);
            completed_ = false;
            Fire(onUpdate_);
        }
        return;
    }
    if (!started_) {
        started_ = true;
        ReadStartValues();
        Fire(onStart_);
        // A callback or setter may kill the tween or destroy its target, hence the check after
        // each step.
        if (Halted()) return;
    }
    double t = position - delay_;
    bool atEnd = Finite() && t >= duration_ * loops_;
    std::int64_t loop = 0;
    double local = 0;
    // With duration 2 and 3 loops, t = 6 would divide into loop 3 at time 0; the end must show
    // loop 2 at time 2 instead.
    if (atEnd) {
        loop = loops_ - 1;
        local = duration_;
    } else if (duration_ > 0) {
        loop = static_cast<std::int64_t>(std::floor(t / duration_));
        local = t - static_cast<double>(loop) * duration_;
    }
    ApplyAt(loop, local);
    if (Halted()) return;
    Fire(onUpdate_);
    if (Halted()) return;
    if (!atEnd) {
        completed_ = false;
    } else if (!completed_) {
        completed_ = true;
        Fire(onComplete_);
    }
}

void Tweener::ApplyAt(std::int64_t loop, double local) {
    double fraction = duration_ > 0 ? local / duration_ : 1.0;
    // Mirrored before easing, so an odd loop retraces the same curve: a quarter of the way in, it
    // shows the point at 0.75.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    ApplyFraction(EaseValue(ease_, static_cast<float>(fraction)),
                  loopType_ == LoopType::Incremental ? loop : 0);
}

}  // namespace eng
