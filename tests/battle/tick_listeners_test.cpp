/*
 * Drives TickListeners by hand and checks who hears a beat when listeners come and go before the
 * start, after it, and during a tick. The LateListeners mode given at construction decides whether
 * a listener added after Start is ticked or merely listed.
 */
#include "battle/tick_listeners.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace br {
namespace {

struct Recorder : ITick {
    std::vector<int> ticks;
    std::function<void()> onTick;
    // The beat is noted before onTick runs, so a callback that changes the list cannot hide that
    // this listener was called.
    void Tick(int bpm) override {
        ticks.push_back(bpm);
        if (onTick) onTick();
    }
};

TEST(TickListeners, TheBattleClockTicksListenersAddedAfterItsStart) {
    Recorder early, late;
    TickListeners battle(LateListeners::Subscribed);
    battle.Add(early);
    battle.Start();
    battle.Add(late);
    battle.InvokeTick(120);
    EXPECT_EQ(early.ticks, std::vector<int>{120});
    EXPECT_EQ(late.ticks, std::vector<int>{120});

    battle.Remove(late);
    battle.InvokeTick(120);
    EXPECT_EQ(late.ticks.size(), 1u) << "a removed listener gets no more ticks";
    EXPECT_EQ(battle.List().size(), 1u);
}

TEST(TickListeners, APlainClockTicksOnlyWhatItsListHeldAtStart) {
    Recorder early, late;
    TickListeners plain(LateListeners::Ignored);
    plain.Add(early);
    EXPECT_FALSE(plain.HasListeners()) << "nothing is subscribed before the start";
    plain.Start();
    plain.Add(late);
    plain.InvokeTick(100);
    EXPECT_EQ(early.ticks.size(), 1u);
    EXPECT_TRUE(late.ticks.empty());
    // The late listener is in the list though it gets no ticks: being listed and being subscribed
    // are separate.
    EXPECT_EQ(plain.List().size(), 2u);

    plain.Stop();
    EXPECT_FALSE(plain.HasListeners());
    plain.InvokeTick(100);
    EXPECT_EQ(early.ticks.size(), 1u);
}

TEST(TickListeners, ListenersMayChangeTheListFromInsideATick) {
    Recorder first, second, third;
    TickListeners listeners(LateListeners::Subscribed);
    listeners.Add(first);
    listeners.Add(second);
    listeners.Start();
    first.onTick = [&] {
        // second comes after first in the list, so it is removed before its turn and must miss
        // even the tick in progress.
        listeners.Remove(second);
        listeners.Add(third);
    };
    listeners.InvokeTick(90);
    EXPECT_TRUE(second.ticks.empty());
    EXPECT_TRUE(third.ticks.empty()) << "added during a tick: first called on the next beat";
    // Without this the next tick would remove second and add third once more.
    first.onTick = nullptr;
    listeners.InvokeTick(90);
    EXPECT_EQ(first.ticks.size(), 2u);
    EXPECT_EQ(third.ticks.size(), 1u);
    EXPECT_TRUE(second.ticks.empty());
}

}  // namespace
}  // namespace br
