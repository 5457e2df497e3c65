#pragma once
// Handles to tweens and sequences. The manager owns every tween; a handle names one and reads as
// empty once the tween is killed or finished. Every call on an empty handle does nothing, so a
// caller may keep a handle without watching its tween. Setters return the handle for chaining:
//     tweens.Move(t, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
// A tween put in a sequence is run by the sequence: Kill, Complete, Pause and Play on it are
// ignored (with a warning); use the sequence's handle. Main thread.
#include <functional>

#include "engine/core/handle.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_types.hpp"

namespace eng {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween* tween) : tween_(tween) {}

    // The tween, or null once it has been killed or has finished.
    Tween* Get() const;
    bool IsActive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    // Active, not paused and not yet complete.
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration() const;  // of one loop, delay left out

    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetDelay(float seconds) const;
    // A count of -1 (or any negative count) loops for ever; 0 counts as 1.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    TweenHandle SetUpdate(TimeMode mode) const;
    TweenHandle SetId(TweenKey id) const;
    TweenHandle SetAutoKill(AutoKill autoKill) const;
    // The end value becomes a change from the start value read when the tween starts.
    TweenHandle SetRelative() const;

    TweenHandle OnStart(std::function<void()> callback) const;
    TweenHandle OnUpdate(std::function<void()> callback) const;
    TweenHandle OnComplete(std::function<void()> callback) const;
    TweenHandle OnKill(std::function<void()> callback) const;

    void Pause() const;
    void Play() const;
    // Completing first jumps to the end and calls OnComplete; OnKill is called either way.
    void Kill(Completion completion = Completion::None) const;
    // Jumps to the end and calls OnComplete; the tween then goes unless auto-kill is off.
    void Complete() const;

    bool operator==(const TweenHandle& other) const { return Get() == other.Get(); }

protected:
    // The tween when it exists and may be driven directly (not inside a sequence).
    Tween* TopLevel(const char* action) const;

    Ref<Tween> tween_;
};

class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Tween* sequence) : TweenHandle(sequence) {}

    // Each takes a tween made by the manager that has not started and is in no sequence yet; the
    // sequence itself must not have started.
    SequenceHandle Append(TweenHandle tween) const;
    SequenceHandle Join(TweenHandle tween) const;  // starts with the last item placed
    SequenceHandle Insert(float time, TweenHandle tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle AppendCallback(std::function<void()> callback) const;
    SequenceHandle InsertCallback(float time, std::function<void()> callback) const;

private:
    enum class Place { End, WithLast, At };
    SequenceHandle Add(Place place, float time, TweenHandle tween) const;
    class TweenSequence* Editable(const char* action) const;
};

}  // namespace eng
