#pragma once
// One running tween: a timeline of a delay followed by one or more loops of `duration` seconds,
// owned by the tween manager (or by the sequence it was put in) and reached through a
// TweenHandle. Start values are read when the tween starts (after its delay), not when it is made.
// A tween with a target dies quietly, without callbacks, once its target is destroyed. Subclasses
// say what a point of the timeline looks like. Main thread; driven in the world's Tween phase.
#include <cstdint>
#include <functional>

#include "engine/core/handle.hpp"
#include "engine/core/small_pool.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween_types.hpp"

namespace eng {

class TweenManager;
class TweenSequence;

// Pooled: making a tween in play allocates nothing once the pool is warm.
class Tween : public Object, public Pooled {
public:
    ~Tween() override;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    float Duration() const { return static_cast<float>(duration_); }  // one loop
    float Delay() const { return static_cast<float>(delay_); }
    int Loops() const { return loops_; }
    bool IsStarted() const { return started_; }
    bool IsComplete() const { return completed_; }
    bool IsKilled() const { return killed_; }
    bool IsPaused() const { return paused_; }
    bool IsNested() const { return parent_ != nullptr; }
    bool TargetAlive() const { return !hasTarget_ || target_.Get() != nullptr; }
    // Killed (itself or the sequence it is in) or without its target: nothing more may happen.
    bool Halted() const;

protected:
    explicit Tween(double duration);

    // Reads what the tween starts from (the property's current value); called once, on start.
    virtual void ReadStartValues() {}
    // Shows the point `local` seconds into loop `loop` (0-based).
    virtual void ApplyAt(std::int64_t loop, double local) = 0;
    // Puts the tween back to its start without callbacks (a restarting sequence does this).
    virtual void Rewind();

    double duration_;
    Ease ease_ = kDefaultEase;
    LoopType loopType_ = LoopType::Restart;
    bool relative_ = false;

private:
    friend class TweenManager;
    friend class TweenSequence;
    friend class TweenHandle;
    friend class SequenceHandle;

    bool Finite() const { return loops_ >= 0; }
    // Delay included; infinite for endless loops.
    double FullDuration() const;
    // Moves the tween to `position` seconds from its beginning (delay included), starting it and
    // calling its callbacks as the timeline passes them.
    void GoTo(double position);
    // Calls a callback in a way that lets it replace itself or kill its tween while it runs.
    static void Fire(std::function<void()>& callback);

    TweenManager* manager_ = nullptr;
    TweenSequence* parent_ = nullptr;
    Ref<Object> target_;
    HandleId targetObject_;  // the scene object of a component target, so Kill(object) finds it
    bool hasTarget_ = false;
    TweenKey id_;

    double delay_ = 0;
    int loops_ = 1;  // -1: for ever
    TimeMode timeMode_ = TimeMode::Scaled;
    AutoKill autoKill_ = AutoKill::Yes;

    std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;

    double position_ = 0;          // seconds from the beginning, delay included; -1 once rewound
    std::int64_t bornFrame_ = -1;  // the frame it was made in, when made inside a frame
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool paused_ = false;
    bool moving_ = false;  // inside GoTo: a Complete asked for now waits until the move ends
    Completion pendingComplete_ = Completion::None;
    bool pendingKill_ = false;
};

// A tween of one property: eases the time fraction of each loop and hands it to ApplyFraction,
// running odd loops backwards for yoyo and counting whole loops for incremental loops.
class Tweener : public Tween {
protected:
    using Tween::Tween;
    // `eased` is the eased fraction of the loop; `increments` the loops already completed for
    // incremental loops (0 otherwise).
    virtual void ApplyFraction(float eased, std::int64_t increments) = 0;

private:
    void ApplyAt(std::int64_t loop, double local) final;
};

// A tween without a property: a delayed call, or a pause of a sequence.
class EmptyTween final : public Tween {
public:
    explicit EmptyTween(double duration) : Tween(duration) {}

private:
    void ApplyAt(std::int64_t, double) override {}
};

}  // namespace eng
