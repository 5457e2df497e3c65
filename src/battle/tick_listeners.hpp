#pragma once
// The beat listeners of a beat clock: its list of tick objects (`listTick`) and which of them are
// subscribed to its ticks. The clock subscribes the whole list when it starts; whether an entry
// added after that joins at once depends on the clock. Main thread only.
#include <cstddef>
#include <vector>

#include "battle/i_tick.hpp"

namespace br {

enum class LateListeners {
    Ignored,     // a plain beat clock ticks only what its list held when it started
    Subscribed,  // the battle's clock also ticks what stage loading adds after its start
};

class TickListeners {
public:
    explicit TickListeners(LateListeners late) : late_(late) {}

    // Appends to the list; subscribes at once when the clock has started and takes late
    // listeners.
    void Add(ITick& listener);
    // Takes the listener off the list and unsubscribes it. A listener that is being destroyed
    // must be removed first.
    void Remove(ITick& listener);
    // Subscribes every entry, in list order. Runs once, when the clock first updates.
    void Start();
    // Unsubscribes every entry of the list, when the clock is destroyed.
    void Stop();

    // Calls `Tick` on each subscribed listener, in subscription order. A listener may add or
    // remove listeners from inside its `Tick`; one added there is first called on the next beat.
    void InvokeTick(int bpm);
    bool HasListeners() const;

    const std::vector<ITick*>& List() const { return list_; }
    bool Started() const { return started_; }

private:
    void Subscribe(ITick& listener);
    void Unsubscribe(ITick& listener);

    LateListeners late_;
    bool started_ = false;
    int invoking_ = 0;
    std::vector<ITick*> list_;
    std::vector<ITick*> subscribed_;  // an entry removed during a tick is left empty until it ends
};

}  // namespace br
