#pragma once
// The tween manager of a world: makes, owns and runs every tween, once a frame in the world's
// Tween phase (after LateUpdate, before rendering). Its owner makes it beside the world and keeps
// it for the world's life; game code reaches it through Tweens().
//
// Timing: a tween counts time from the moment it is made, so one made during a frame starts in
// that frame's Tween phase at its beginning (a zero-length tween shows its end value there) and
// moves on from the next frame. Scaled tweens follow the world's scaled frame time (so they stand
// still at time scale 0), unscaled ones the real frame time.
//
// Targets: a tween on a transform, a colour target or an object given to To() dies quietly (no
// callback at all) once that object is destroyed. Kill, Complete, Pause and Play by key find
// tweens by target or by id. A transform tween's target is the transform's object; a colour
// tween's is its component, and the component's object finds it too, so Kill(object) stops
// everything on that object. They act on the tweens that exist when they are called: a tween made
// by a completion callback on the way is new and keeps running.
//
// Memory: a running tween allocates nothing per frame; all it needs is made with it.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_types.hpp"
#include "engine/tween/value_tween.hpp"

namespace eng {

class World;
class Transform;
class ColorTarget;

class TweenManager {
public:
    explicit TweenManager(World& world);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager game code uses: the most recently made one that is still alive, or null.
    static TweenManager* Current();

    // --- transforms ---------------------------------------------------------------------------
    TweenHandle Move(Transform& transform, Vec3 end, float duration, Space space = Space::World);
    // One coordinate only; the others stay free for other tweens and code.
    TweenHandle MoveAxis(Transform& transform, Axis axis, float end, float duration,
                         Space space = Space::World);
    TweenHandle Scale(Transform& transform, Vec3 end, float duration);   // local scale
    TweenHandle Scale(Transform& transform, float end, float duration);  // every axis
    // Degrees about the view axis.
    TweenHandle Rotate(Transform& transform, float degrees, float duration,
                       Space space = Space::Local);
    // Shakes move around the local value the transform had when the shake started and end on it.
    TweenHandle ShakePosition(Transform& transform, float duration, Vec3 strength,
                              ShakeStyle style = {});
    TweenHandle ShakeRotation(Transform& transform, float duration, float strength,
                              ShakeStyle style = {});
    TweenHandle ShakeScale(Transform& transform, float duration, Vec3 strength,
                           ShakeStyle style = {});
    TweenHandle PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1);

    // --- colours (sprites, images, texts): the target must be a component --------------------
    TweenHandle Fade(ColorTarget& target, float alpha, float duration);  // alpha only
    TweenHandle ColorTo(ColorTarget& target, Color end, float duration);

    // --- any property -------------------------------------------------------------------------
    // The target (may be null) is the object the property belongs to: the tween dies with it and
    // Kill(target) finds it. The getter is read once, when the tween starts.
    template <class T>
    TweenHandle To(Ref<Object> target, std::function<T()> getter, std::function<void(T)> setter,
                   T end, float duration) {
        return Add(
            std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration),
            target);
    }
    // A float from `from` to `to`, handed to the setter on every update.
    TweenHandle Value(Ref<Object> target, float from, float to, float duration,
                      std::function<void(float)> setter);
    // Typewriter: hands the setter a growing prefix of the text (counted in code points).
    TweenHandle Text(Ref<Object> target, std::function<void(std::string_view)> setter,
                     std::string text, float duration, TextMarkup markup = TextMarkup::Plain);
    // Calls the function once `seconds` have passed (a tween: it can be killed, paused, given an
    // id or unscaled time).
    TweenHandle DelayedCall(float seconds, std::function<void()> call, Ref<Object> target = {});
    // An empty sequence to fill with Append, Join, Insert and friends.
    SequenceHandle Sequence();

    // --- control by key -----------------------------------------------------------------------
    // Each returns how many tweens it acted on.
    int Kill(const TweenKey& key, Completion completion = Completion::None);
    int Complete(const TweenKey& key);
    int Pause(const TweenKey& key);
    int Play(const TweenKey& key);
    void KillAll(Completion completion = Completion::None);
    bool IsTweening(const TweenKey& key) const;
    int ActiveCount() const;
    // Room for `count` more tweens of each of the common kinds (moves, scales, fades, values,
    // delayed calls) at once, made ahead of play so that a busy moment allocates nothing.
    void Reserve(std::size_t count);

    // Shakes draw their paths from this seed's sequence (the same seed, the same shakes).
    void SetRandomSeed(std::uint64_t seed) { random_ = seed; }

    // Advances every tween by this frame's time; the world's Tween hook calls it.
    void Update();

private:
    friend class TweenHandle;
    friend class SequenceHandle;
    friend TweenManager& Tweens();

    TweenManager();  // the inert manager Tweens() hands out when there is none
    TweenHandle Add(std::unique_ptr<Tween> tween, Ref<Object> target);
    std::uint64_t NextSeed();
    bool Matches(const Tween& tween, const TweenKey& key) const;
    void Advance(Tween& tween, double delta);
    void CompleteTween(Tween& tween);
    void KillTween(Tween& tween, Completion completion);
    void Settle(Tween& tween);
    // Takes a tween out of the running list for a sequence.
    std::unique_ptr<Tween> Detach(Tween& tween);
    void Compact();

    World* world_ = nullptr;
    int hook_ = 0;
    std::vector<std::unique_ptr<Tween>> tweens_;  // null where a tween went into a sequence
    int busy_ = 0;  // depth of calls that may run callbacks; tweens are freed only outside them
    std::uint64_t random_ = 0x5EED;
};

// The current world's tween manager. When none has been made, an inert one that logs an error
// for each tween asked of it and returns empty handles.
TweenManager& Tweens();

}  // namespace eng
