#pragma once
// An event with several handlers, each added under an owner key so that it can be removed again
// (the battle's beat, health and note events). Raising calls the handlers in the order they were
// added; a handler may add or remove handlers while the event is raised: one added then is first
// called on the next raise, one removed then is not called any more. Main thread only.
#include <algorithm>
#include <deque>
#include <functional>
#include <utility>

namespace br {

template <class... Args>
class BattleEvent {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const void* owner, Handler handler) {
        handlers_.push_back({owner, std::move(handler)});
    }
    // Removes every handler added under the owner.
    void Remove(const void* owner) {
        for (auto& h : handlers_)
            if (h.owner == owner) h.removed = true;
        if (raising_ == 0) Compact();
    }
    bool HasListeners() const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [](const Entry& e) { return !e.removed; });
    }
    void Clear() {
        for (auto& h : handlers_)
            h.removed = true;
        if (raising_ == 0) Compact();
    }

    void Invoke(Args... args) {
        ++raising_;
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (!handlers_[i].removed) handlers_[i].handler(args...);
        if (--raising_ == 0) Compact();
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
        bool removed = false;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return e.removed; });
    }

    // A deque keeps each handler in place while one that is running adds another.
    std::deque<Entry> handlers_;
    int raising_ = 0;
};

}  // namespace br
