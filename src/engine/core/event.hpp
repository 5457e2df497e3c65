#pragma once
// Events with subscriptions. Subscribe returns a Subscription that unsubscribes when it is reset
// or destroyed, so a listener that goes away can never be called. Handlers run in subscription
// order; a handler added while the event is being raised waits for the next raise, and one
// removed meanwhile is not called. Raising copies the list of handlers, so it suits events raised
// now and then (loads, beats), not per-sample work. Either side may go first. Main thread only.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe)
        : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept
        : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto unsubscribe = std::exchange(unsubscribe_, {})) unsubscribe();
    }
    bool Active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
        entries_->push_back(entry);
        std::weak_ptr<Entries> entries = entries_;
        return Subscription([entries, entry] {
            entry->live = false;
            if (auto list = entries.lock()) std::erase(*list, entry);
        });
    }

    bool HasListeners() const { return !entries_->empty(); }

    void Invoke(Args... args) const {
        // Handlers may subscribe, unsubscribe or destroy the event's owner while it is raised:
        // walk a copy of the list, and skip entries removed meanwhile.
        const Entries entries = *entries_;
        for (const std::shared_ptr<Entry>& entry : entries)
            if (entry->live) entry->handler(args...);
    }

private:
    struct Entry {
        Handler handler;
        bool live;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

}  // namespace eng
