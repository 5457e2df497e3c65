#pragma once
// A sequence: tweens, callbacks and pauses laid out on one timeline, played as one tween with its
// own delay, loops and callbacks. Items are kept in the order of their start times (items that
// start together keep the order they were added in), so jumping ahead completes earlier tweens
// before later ones start and read their start values. A restarting loop puts every tween back to
// its start; a yoyo loop plays the timeline backwards. Incremental loops restart. Main thread.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.hpp"

namespace eng {

class TweenSequence final : public Tween {
public:
    TweenSequence() : Tween(0) {}
    ~TweenSequence() override;

    // Places a tween made by the manager (not started, not in another sequence) at `time` seconds.
    void Insert(double time, std::unique_ptr<Tween> tween);
    void InsertCallback(double time, std::function<void()> callback);
    // Lengthens the timeline without adding anything (a pause at the end).
    void Extend(double seconds) { duration_ += seconds > 0 ? seconds : 0; }
    // Where Append places things, and where Join does (the start of the last item placed).
    double End() const { return duration_; }
    double LastStart() const { return lastStart_; }

private:
    struct Item {
        double start;
        std::unique_ptr<Tween> tween;    // or
        std::function<void()> callback;  // a callback at `start`
    };
    enum class From { Exclusive, Inclusive };

    void Place(Item item);
    void ApplyAt(std::int64_t loop, double local) override;
    void Rewind() override;
    void RewindItems();
    void SeekForward(double to, From from);
    void SeekBackward(double to);
    double LoopTime(std::int64_t loop, double local) const;

    std::vector<Item> items_;
    double lastStart_ = 0;
    std::int64_t loop_ = 0;
    double cursor_ = 0;     // timeline time last shown
    bool entered_ = false;  // whether the current loop has been entered
};

}  // namespace eng
