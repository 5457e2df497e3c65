/*
 * Checks how long listeners of a Signal live and what happens when they add or remove listeners
 * during a call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/signal.hpp"

namespace {

using eng::ui::Signal;
using eng::ui::Subscription;

TEST(Signal, SubscriptionsEndWithTheirHandleAndOutliveTheSignal) {
    std::vector<int> calls;
    auto signal = std::make_unique<Signal<int>>();
    signal->AddListener([&](int v) { calls.push_back(v); });
    {
        // This listener lives only as long as its handle, unlike the one from AddListener:
        // Invoke(1) records 1 and 10, Invoke(2) just 2.
        Subscription sub = signal->Subscribe([&](int v) { calls.push_back(v * 10); });
        signal->Invoke(1);
    }
    signal->Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 2}));

    Subscription late = signal->Subscribe([&](int) {});
    signal.reset();  // the subscription outlives the signal and lets go quietly
    EXPECT_FALSE(late.Active());
}

TEST(Signal, ListenersMayChangeTheListWhileItRuns) {
    Signal<> signal;
    std::vector<int> calls;
    // Declared before the listener that captures it by reference, and filled before Invoke runs
    // that listener.
    Subscription second;
    signal.AddListener([&] {
        calls.push_back(1);
        second.Reset();                                   // removes the next one
        signal.AddListener([&] { calls.push_back(3); });  // waits for the next call
    });
    second = signal.Subscribe([&] { calls.push_back(2); });
    signal.AddListener([&] { calls.push_back(4); });
    signal.Invoke();
    // The removed listener is skipped although its turn had not come, and the one after it still
    // runs.
    EXPECT_EQ(calls, (std::vector<int>{1, 4}));

    Signal<> copy = signal;  // a copy starts without listeners
    EXPECT_EQ(copy.ListenerCount(), 0u);
    signal.RemoveAllListeners();
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

}  // namespace
