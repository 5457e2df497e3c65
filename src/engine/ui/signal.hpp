#pragma once
// Events of the UI toolkit (a button's click, a slider's new value...): a signal calls its
// listeners in the order they were added. A listener added with AddListener lives as long as the
// signal (the scene's bindings); one added with Subscribe lives as long as the Subscription it
// returns, which removes it when destroyed, also when the signal has gone first. Listeners may add
// or remove listeners, or destroy the signal's owner, while it is being invoked. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng::ui {

namespace detail {

struct SignalStateBase {
    virtual ~SignalStateBase() = default;
    virtual void Remove(std::uint64_t id) = 0;
};

}  // namespace detail

// Removes its listener when destroyed. Move-only.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::SignalStateBase> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}
    Subscription(Subscription&& o) noexcept : state_(std::move(o.state_)), id_(o.id_) { o.id_ = 0; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            state_ = std::move(o.state_);
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    bool Active() const { return id_ != 0 && !state_.expired(); }
    void Reset() {
        if (auto s = state_.lock(); s && id_) s->Remove(id_);
        state_.reset();
        id_ = 0;
    }

private:
    std::weak_ptr<detail::SignalStateBase> state_;
    std::uint64_t id_ = 0;
};

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() : state_(std::make_shared<State>()) {}
    // A copy (a cloned component) starts without listeners: the clone's owner binds its own.
    Signal(const Signal&) : Signal() {}
    Signal& operator=(const Signal&) { return *this; }

    void AddListener(Listener listener) { state_->Add(std::move(listener)); }
    Subscription Subscribe(Listener listener) {
        return Subscription(state_, state_->Add(std::move(listener)));
    }
    void RemoveAllListeners() { state_->entries.clear(); }
    std::size_t ListenerCount() const { return state_->entries.size(); }

    void Invoke(Args... args) const {
        // The state is held for the call, so a listener that destroys the signal's owner does not
        // pull it from under the loop; listeners added during the call wait for the next one.
        // Walking by id rather than by index keeps the order right when a listener removes
        // itself or another one.
        std::shared_ptr<State> keep = state_;
        std::uint64_t last = keep->nextId - 1;
        std::uint64_t cursor = 0;
        while (const Entry* next = keep->After(cursor, last)) {
            cursor = next->id;
            Listener call = next->fn;
            call(args...);
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener fn;
    };
    struct State final : detail::SignalStateBase {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        std::uint64_t Add(Listener fn) {
            entries.push_back({nextId, std::move(fn)});
            return nextId++;
        }
        const Entry* After(std::uint64_t id, std::uint64_t last) const {
            for (const Entry& e : entries)
                if (e.id > id) return e.id <= last ? &e : nullptr;
            return nullptr;
        }
        void Remove(std::uint64_t id) override {
            std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace eng::ui
