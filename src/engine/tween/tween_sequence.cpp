/*
 * Plays a timeline of tweens and callbacks by moving a cursor over items sorted by start time.
 * ApplyAt turns a loop number and local time into a cursor position, plays out any loops skipped
 * on the way, then seeks forwards or backwards. Each seek hands the child tweens their own local
 * positions and fires the callbacks it passes.
 */
#include "engine/tween/tween_sequence.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace eng {

TweenSequence::~TweenSequence() = default;

void TweenSequence::Insert(double time, std::unique_ptr<Tween> tween) {
    if (!tween) return;
    // The timeline needs a finite length, because Place adds the tween's full duration to its
    // start.
    if (!tween->Finite()) {
        Log::Warning("Tweens :: a tween looping for ever inside a sequence plays its loop once");
        tween->loops_ = 1;
    }
    tween->parent_ = this;
    Place({time > 0 ? time : 0, std::move(tween), nullptr});
}

void TweenSequence::InsertCallback(double time, std::function<void()> callback) {
    if (callback) Place({time > 0 ? time : 0, nullptr, std::move(callback)});
}

void TweenSequence::Place(Item item) {
    // The last item placed, not the latest in time: after placing at 5 and then at 1, Join uses 1.
    lastStart_ = item.start;
    double end = item.start + (item.tween ? item.tween->FullDuration() : 0);
    duration_ = std::max(duration_, end);
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double t, const Item& i) { return t < i.start; });
    items_.insert(at, std::move(item));
}

double TweenSequence::LoopTime(std::int64_t loop, double local) const {
    // With a duration of 3, local time 1 of loop 1 shows timeline time 2, and the end of that loop
    // is 0.
    bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    return backwards ? duration_ - local : local;
}

void TweenSequence::ApplyAt(std::int64_t loop, double local) {
    if (loop < loop_) {
        RewindItems();
        loop_ = 0;
    }
    while (loop_ < loop) {
        // Finish the current loop, then turn round (yoyo) or go back to the start.
        double end = LoopTime(loop_, duration_);
        if (!entered_ || end >= cursor_)
            SeekForward(end, entered_ ? From::Exclusive : From::Inclusive);
        else
            SeekBackward(end);
        if (Halted()) return;
        ++loop_;
        if (loopType_ != LoopType::Yoyo) RewindItems();
    }
    double to = LoopTime(loop, local);
    if (!entered_ || to >= cursor_)
        SeekForward(to, entered_ ? From::Exclusive : From::Inclusive);
    else
        SeekBackward(to);
}

void TweenSequence::Rewind() {
    RewindItems();
    loop_ = 0;
    position_ = -1;
    completed_ = false;
}

void TweenSequence::RewindItems() {
    // Last to first, so that where several tweens drive one property the earliest start value is
    // restored last.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (it->tween) it->tween->Rewind();
    entered_ = false;
    cursor_ = 0;
}

void TweenSequence::SeekForward(double to, From from) {
    double previous = cursor_;
    entered_ = true;
    cursor_ = to;
    for (Item& item : items_) {
        if (Halted()) return;
        if (item.callback) {
            // Inclusive on entering a loop, so a callback at 0 fires. Later seeks exclude the old
            // cursor, where it has fired already.
            bool after = from == From::Inclusive ? item.start >= previous : item.start > previous;
            if (after && item.start <= to) Fire(item.callback);
            continue;
        }
        Tween& t = *item.tween;
        if (to < item.start) continue;
        // A tween passed over lands exactly on its end: seeking to 5 gives one that starts at 1
        // and lasts 2 the position 2. Later seeks find it there and skip it.
        double pos = std::min(to - item.start, t.FullDuration());
        if (t.started_ && pos == t.position_) continue;
        t.GoTo(pos);
    }
}

void TweenSequence::SeekBackward(double to) {
    double previous = cursor_;
    cursor_ = to;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (Halted()) return;
        if (it->callback) {
            // Leaves out the turning point, whose callback fired on the way forward, but includes
            // the point reached.
            if (it->start >= to && it->start < previous) Fire(it->callback);
            continue;
        }
        Tween& t = *it->tween;
        if (!t.started_) continue;
        double pos = std::clamp(to - it->start, 0.0, t.FullDuration());
        if (pos == t.position_) continue;
        t.GoTo(pos);
    }
}

}  // namespace eng
