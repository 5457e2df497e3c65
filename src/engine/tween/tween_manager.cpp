/*
 * Runs a world's tweens from a hook in its Tween phase. For each tween, Update calls Advance,
 * which moves it with GoTo and then has Settle carry out whatever its callbacks asked for in the
 * meantime. A kill only marks the tween; Compact frees marked tweens later, once busy_ is back at
 * zero, because a callback may still be running inside one of them. The calls by key and KillAll
 * share this scheme, so they may be made from callbacks.
 */
#include "engine/tween/tween_manager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/shake_tween.hpp"
#include "engine/tween/tween_sequence.hpp"

namespace eng {
namespace {

// Kept in order of creation, so the back is the newest. When that one is destroyed, the one made
// before it becomes current again.
std::vector<TweenManager*>& LiveManagers() {
    static std::vector<TweenManager*> managers;
    return managers;
}

// Keeps tweens alive while callbacks run: a tween is freed only once no call is under way.
class BusyScope {
public:
    explicit BusyScope(int& depth) : depth_(depth) { ++depth_; }
    ~BusyScope() { --depth_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& depth_;
};

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::TweenManager(World& world) : world_(&world) {
    hook_ = world.AddHook(FramePhase::Tween, [this] { Update(); });
    LiveManagers().push_back(this);
}

TweenManager::~TweenManager() {
    if (world_) {
        world_->RemoveHook(hook_);
        auto& live = LiveManagers();
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
    }
    // Tweens go without callbacks: their targets may already be gone.
    tweens_.clear();
}

TweenManager* TweenManager::Current() {
    auto& live = LiveManagers();
    return live.empty() ? nullptr : live.back();
}

TweenManager& Tweens() {
    if (TweenManager* current = TweenManager::Current()) return *current;
    // With no world this manager has no hook and is not in the live list. Add refuses each tween,
    // so chained setters land on an empty handle.
    static TweenManager inert;
    return inert;
}

// The output becomes both the seed handed out and the next state, so successive shakes get a
// reproducible chain of seeds that depends on the order they are made in.
std::uint64_t TweenManager::NextSeed() {
    TweenRandom random(random_);
    random_ = random.Next();
    return random_;
}

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween, Ref<Object> target) {
    if (!world_) {
        Log::Error("Tweens :: no tween manager has been made for this world; the tween is dropped");
        return {};
    }
    Tween* raw = tween.get();
    raw->manager_ = this;
    raw->target_ = target;
    // Generation 0 means no target was given. Remembering this keeps a tween without a target from
    // matching an object key through its empty handle.
    raw->hasTarget_ = target.Id().generation != 0;
    if (auto* component = dynamic_cast<Component*>(target.Get()))
        raw->targetObject_ = component->Owner().Handle();
    // Update compares this with the current frame and gives a tween born in it a delta of 0. A
    // tween made in frame 100 is shown at its start in frame 100 and first moves in frame 101.
    if (world_->InFrame()) raw->bornFrame_ = world_->GetTime().frameCount;
    tweens_.push_back(std::move(tween));
    return TweenHandle(raw);
}

TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> call,
                                      Ref<Object> target) {
    return Add(std::make_unique<EmptyTween>(seconds), target).OnComplete(std::move(call));
}

void TweenManager::Reserve(std::size_t count) {
    tweens_.reserve(tweens_.size() + count);
    PoolReserve(sizeof(ValueTween<float>), count);
    PoolReserve(sizeof(ValueTween<Vec3>), count);
    PoolReserve(sizeof(ValueTween<Color>), count);
    PoolReserve(sizeof(EmptyTween), count);
}

SequenceHandle TweenManager::Sequence() {
    return SequenceHandle(Add(std::make_unique<TweenSequence>(), {}).Get());
}

void TweenManager::Update() {
    // A call from inside a callback is ignored: a nested pass would advance tweens twice and could
    // free the one whose callback is running.
    if (!world_ || busy_ > 0) return;
    const Time& time = world_->GetTime();
    {
        BusyScope busy(busy_);
        // Tweens made by callbacks during the pass join it (the size is read on every round).
        for (std::size_t i = 0; i < tweens_.size(); ++i) {
            // Take the tween's address, not a reference to the slot: a callback that adds a tween
            // may reallocate the vector, while the tween itself stays put. The slot is null if the
            // tween went into a sequence.
            Tween* t = tweens_[i].get();
            if (!t || t->killed_ || t->paused_ || t->completed_) continue;
            double delta =
                t->timeMode_ == TimeMode::Unscaled ? time.unscaledDeltaTime : time.deltaTime;
            if (t->bornFrame_ == time.frameCount) delta = 0;
            Advance(*t, delta);
        }
    }
    Compact();
}

void TweenManager::Advance(Tween& t, double delta) {
    if (!t.TargetAlive()) {
        t.killed_ = true;  // quietly: nothing is called on a dead target
        return;
    }
    // While this is set, a request to complete the tween is only recorded, so its own callback
    // cannot re-enter GoTo. Settle must run after it is cleared.
    t.moving_ = true;
    t.GoTo(t.position_ + delta);
    t.moving_ = false;
    Settle(t);
}

// Carries out what was asked of a tween while it moved, then lets a finished tween go.
void TweenManager::Settle(Tween& t) {
    if (t.killed_) return;
    if (!t.TargetAlive()) {
        t.killed_ = true;
        return;
    }
    // Clear the request first, since CompleteTween ends in Settle again. That inner call may also
    // carry out the pending kill, hence the check after it.
    if (t.pendingComplete_ != Completion::None) {
        t.pendingComplete_ = Completion::None;
        CompleteTween(t);
        if (t.killed_) return;
    }
    if (t.pendingKill_) {
        KillTween(t, Completion::None);
        return;
    }
    if (t.completed_ && t.autoKill_ == AutoKill::Yes) KillTween(t, Completion::None);
}

void TweenManager::CompleteTween(Tween& t) {
    if (t.killed_ || t.completed_) return;
    if (t.moving_) {
        t.pendingComplete_ = Completion::Complete;
        return;
    }
    if (!t.TargetAlive()) {
        t.killed_ = true;
        return;
    }
    BusyScope busy(busy_);
    if (!t.Finite()) {
        // An endless tween completes at the end of the loop it is in.
        double run = std::max(0.0, t.position_ - t.delay_);
        double loops = t.duration_ > 0 ? std::floor(run / t.duration_) + 1 : 1;
        t.loops_ = static_cast<int>(std::min(loops, 2.0e9));
    }
    t.moving_ = true;
    t.GoTo(t.FullDuration());
    t.moving_ = false;
    Settle(t);
}

void TweenManager::KillTween(Tween& t, Completion completion) {
    if (t.killed_) return;
    if (completion == Completion::Complete) {
        if (t.moving_) {
            t.pendingComplete_ = Completion::Complete;
            t.pendingKill_ = true;
            return;
        }
        // With auto-kill left on, Settle would kill the tween inside CompleteTween. If the tween
        // is complete already, CompleteTween does nothing and the kill still goes ahead.
        t.autoKill_ = AutoKill::No;  // the kill below calls OnKill once
        CompleteTween(t);
        if (t.killed_) return;
    }
    // A tween killed while it moves (from its own callback) stops there: GoTo checks after
    // every callback.
    BusyScope busy(busy_);
    // Marked before the callback runs, so an OnKill that kills the same tween again returns at the
    // top and is not called twice.
    t.killed_ = true;
    if (t.TargetAlive()) Tween::Fire(t.onKill_);
}

// An empty key, such as one made from a null object, matches nothing rather than everything. An
// object key is tried against the target, then the target component's owner, then the id.
bool TweenManager::Matches(const Tween& t, const TweenKey& key) const {
    if (key.Empty() || t.killed_) return false;
    return (t.hasTarget_ && (key.IsObject(t.target_.Id()) || key.IsObject(t.targetObject_))) ||
           t.id_ == key;
}

int TweenManager::Kill(const TweenKey& key, Completion completion) {
    int count = 0;
    {
        // Holding the depth up keeps nested calls from compacting, so the indices below `existing`
        // stay valid throughout the loop.
        BusyScope busy(busy_);
        // Only the tweens there now: one that a completion callback makes is a new tween.
        const std::size_t existing = tweens_.size();
        for (std::size_t i = 0; i < existing; ++i)
            if (Tween* t = tweens_[i].get(); t && Matches(*t, key)) {
                KillTween(*t, completion);
                // A tween that is moving right now is counted too, although its completion and
                // kill wait for Settle.
                ++count;
            }
    }
    if (busy_ == 0) Compact();
    return count;
}

int TweenManager::Complete(const TweenKey& key) {
    int count = 0;
    {
        BusyScope busy(busy_);
        const std::size_t existing = tweens_.size();
        for (std::size_t i = 0; i < existing; ++i)
            if (Tween* t = tweens_[i].get(); t && Matches(*t, key) && !t->completed_) {
                CompleteTween(*t);
                ++count;
            }
    }
    if (busy_ == 0) Compact();
    return count;
}

int TweenManager::Pause(const TweenKey& key) {
    int count = 0;
    // No callback runs in this loop, so the list cannot change under it and no BusyScope is
    // needed.
    for (auto& t : tweens_)
        if (t && Matches(*t, key) && !t->paused_) {
            t->paused_ = true;
            ++count;
        }
    return count;
}

int TweenManager::Play(const TweenKey& key) {
    int count = 0;
    for (auto& t : tweens_)
        if (t && Matches(*t, key) && t->paused_) {
            t->paused_ = false;
            ++count;
        }
    return count;
}

void TweenManager::KillAll(Completion completion) {
    {
        BusyScope busy(busy_);
        const std::size_t existing = tweens_.size();
        for (std::size_t i = 0; i < existing; ++i)
            if (Tween* t = tweens_[i].get()) KillTween(*t, completion);
    }
    if (busy_ == 0) Compact();
}

// Paused tweens count as well, and so do finished ones kept by AutoKill::No: only killed ones are
// left out.
bool TweenManager::IsTweening(const TweenKey& key) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return t && Matches(*t, key); });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        // A tween whose target has died is left out even before the next Advance marks it killed.
        return t && !t->killed_ && t->TargetAlive();
    }));
}

// The emptied slot stays in the list, so a loop under way keeps its indices; Compact removes it
// later. Returns null for a tween that is not in the list, such as one already in a sequence.
std::unique_ptr<Tween> TweenManager::Detach(Tween& tween) {
    for (auto& slot : tweens_)
        if (slot.get() == &tween) return std::move(slot);
    return nullptr;
}

void TweenManager::Compact() {
    std::erase_if(tweens_, [](const auto& t) { return !t || t->killed_; });
}

}  // namespace eng
