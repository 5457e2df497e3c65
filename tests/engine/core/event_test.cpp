/*
 * Checks who gets called when an event is raised as subscriptions are dropped, moved, or changed
 * from inside a handler, and when the event itself is destroyed first. Handlers record their calls
 * in local variables, which show both order and count.
 */
#include "engine/core/event.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace eng {
namespace {

TEST(Event, HandlersRunInOrderUntilTheirSubscriptionGoes) {
    Event<int> event;
    std::vector<int> calls;
    EXPECT_FALSE(event.HasListeners());
    Subscription first = event.Subscribe([&](int v) { calls.push_back(v); });
    // The factor of 10 tells the two handlers apart: the first raise logs 1 then 10.
    std::optional<Subscription> second = event.Subscribe([&](int v) { calls.push_back(10 * v); });
    EXPECT_TRUE(event.HasListeners());
    event.Invoke(1);
    second.reset();
    event.Invoke(2);
    // Moving hands the registration over without ending it, so 3 is still logged; only the Reset
    // below stops the calls.
    Subscription moved = std::move(first);
    event.Invoke(3);
    moved.Reset();
    EXPECT_FALSE(moved.Active());
    event.Invoke(4);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 2, 3}));
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, ChangesMadeWhileRaisingApplyFromTheNextRaise) {
    Event<> event;
    std::vector<char> calls;
    // Declared ahead of a, whose handler captures both by reference.
    Subscription late;
    Subscription b;
    Subscription a = event.Subscribe([&] {
        calls.push_back('a');
        b.Reset();  // not called any more, in this raise either
        // Subscribes once, during the first raise, so 'l' appears only in the second.
        if (!late.Active()) late = event.Subscribe([&] { calls.push_back('l'); });
    });
    b = event.Subscribe([&] { calls.push_back('b'); });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'a', 'l'}));
}

TEST(Event, EitherSideMayGoFirst) {
    Subscription kept;
    {
        auto event = std::make_unique<Event<>>();
        kept = event->Subscribe([] {});
    }
    kept.Reset();  // the event is gone: nothing to do, nothing touched

    auto event = std::make_unique<Event<>>();
    int calls = 0;
    Subscription destroys = event->Subscribe([&] { event.reset(); });
    Subscription after = event->Subscribe([&] { ++calls; });
    event->Invoke();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(calls, 1) << "the raise that destroyed the event still reaches every handler";
}

}  // namespace
}  // namespace eng
