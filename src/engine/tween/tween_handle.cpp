/*
 * Gives game code access to tweens it does not own. Calls look the tween up again through Get, so
 * a handle whose tween is gone or halted does nothing, and setters return the handle so that calls
 * chain. Pausing, killing and completing are kept to top-level tweens, and sequences can be built
 * only until they start.
 */
#include "engine/tween/tween_handle.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/tween/tween_sequence.hpp"

namespace eng {

// A killed tween, or one that lost its target, reads as null here even while the object still
// exists, so callers need no check of their own.
Tween* TweenHandle::Get() const {
    Tween* t = tween_.Get();
    return t && !t->Halted() ? t : nullptr;
}

// Also true during the delay, since only pausing and completion are looked at.
bool TweenHandle::IsPlaying() const {
    Tween* t = Get();
    return t && !t->paused_ && !t->completed_;
}

bool TweenHandle::IsComplete() const {
    Tween* t = Get();
    return t && t->completed_;
}

float TweenHandle::Duration() const {
    Tween* t = Get();
    return t ? t->Duration() : 0;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (Tween* t = Get()) t->ease_ = ease;
    return *this;
}

// Zero, negative and NaN values all fail the comparison and give no delay.
TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (Tween* t = Get()) t->delay_ = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    if (Tween* t = Get()) {
        // Any negative count becomes -1, endless; 0 becomes 1, so a finite tween has at least one
        // loop and GoTo's last loop index is never negative.
        t->loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
        t->loopType_ = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetUpdate(TimeMode mode) const {
    if (Tween* t = Get()) t->timeMode_ = mode;
    return *this;
}

TweenHandle TweenHandle::SetId(TweenKey id) const {
    if (Tween* t = Get()) t->id_ = std::move(id);
    return *this;
}

TweenHandle TweenHandle::SetAutoKill(AutoKill autoKill) const {
    if (Tween* t = Get()) t->autoKill_ = autoKill;
    return *this;
}

// Refused after the start, because by then the start values have been read.
TweenHandle TweenHandle::SetRelative() const {
    if (Tween* t = Get()) {
        if (t->started_)
            Log::Warning("Tweens :: SetRelative on a tween that has started changes nothing");
        else
            t->relative_ = true;
    }
    return *this;
}

TweenHandle TweenHandle::OnStart(std::function<void()> callback) const {
    if (Tween* t = Get()) t->onStart_ = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    if (Tween* t = Get()) t->onUpdate_ = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (Tween* t = Get()) t->onComplete_ = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnKill(std::function<void()> callback) const {
    if (Tween* t = Get()) t->onKill_ = std::move(callback);
    return *this;
}

// Guards the playback controls: a nested tween takes its time from its sequence, so it must not be
// paused or ended alone. Null means either a dead handle, which is silent, or a nested tween,
// which is logged.
Tween* TweenHandle::TopLevel(const char* action) const {
    Tween* t = Get();
    if (t && t->parent_) {
        Log::Warning("Tweens :: {} on a tween inside a sequence is ignored; use the sequence",
                     action);
        return nullptr;
    }
    return t;
}

void TweenHandle::Pause() const {
    if (Tween* t = TopLevel("Pause")) t->paused_ = true;
}

void TweenHandle::Play() const {
    if (Tween* t = TopLevel("Play")) t->paused_ = false;
}

void TweenHandle::Kill(Completion completion) const {
    if (Tween* t = TopLevel("Kill")) {
        // The manager is fetched first, so nothing is read from the tween after KillTween. Compact
        // is called only while busy_ is 0; a kill made from inside the manager's own work leaves
        // it out.
        TweenManager& manager = *t->manager_;
        manager.KillTween(*t, completion);
        if (manager.busy_ == 0) manager.Compact();
    }
}

void TweenHandle::Complete() const {
    if (Tween* t = TopLevel("Complete")) {
        TweenManager& manager = *t->manager_;
        manager.CompleteTween(*t);
        if (manager.busy_ == 0) manager.Compact();
    }
}

// A null Get passes through the cast as null, so a dead handle and a tween that is no sequence
// both end here without a warning.
TweenSequence* SequenceHandle::Editable(const char* action) const {
    auto* s = dynamic_cast<TweenSequence*>(Get());
    if (!s) return nullptr;
    if (s->started_) {
        Log::Warning("Tweens :: {} on a sequence that has started is ignored", action);
        return nullptr;
    }
    return s;
}

SequenceHandle SequenceHandle::Add(Place place, float time, TweenHandle tween) const {
    TweenSequence* s = Editable("adding a tween");
    Tween* t = tween.Get();
    if (!s || !t) return *this;
    // Checked before Detach, so a refused tween stays with its manager. A sequence cannot contain
    // itself, and a tween can have only one parent.
    if (t == s || t->parent_ || t->started_ || t->manager_ != s->manager_) {
        Log::Warning("Tweens :: a sequence takes only a new tween of its own manager");
        return *this;
    }
    // Ownership leaves the manager here and passes to the sequence in Insert.
    std::unique_ptr<Tween> owned = s->manager_->Detach(*t);
    if (!owned) return *this;
    // The time argument counts only for Place::At; Append and Join pass 0, which is ignored. If
    // the last tween starts at 2 and the sequence ends at 5, Append places at 5 and Join at 2.
    double at = place == Place::End ? s->End() : place == Place::WithLast ? s->LastStart() : time;
    s->Insert(at, std::move(owned));
    return *this;
}

SequenceHandle SequenceHandle::Append(TweenHandle tween) const {
    return Add(Place::End, 0, tween);
}

SequenceHandle SequenceHandle::Join(TweenHandle tween) const {
    return Add(Place::WithLast, 0, tween);
}

SequenceHandle SequenceHandle::Insert(float time, TweenHandle tween) const {
    return Add(Place::At, time, tween);
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (TweenSequence* s = Editable("AppendInterval")) s->Extend(seconds);
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
    if (TweenSequence* s = Editable("AppendCallback"))
        s->InsertCallback(s->End(), std::move(callback));
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float time, std::function<void()> callback) const {
    if (TweenSequence* s = Editable("InsertCallback")) s->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace eng
