/*
 * Keeps two lists: list_ holds who belongs to the clock, subscribed_ who is called on a beat.
 * Start copies the first into the second; a removal during a beat only blanks entries, so that
 * indexes hold until the outermost beat ends.
 */
#include "battle/tick_listeners.hpp"

#include <algorithm>

namespace br {

void TickListeners::Add(ITick& listener) {
    list_.push_back(&listener);
    if (started_ && late_ == LateListeners::Subscribed) Subscribe(listener);
}

void TickListeners::Remove(ITick& listener) {
    std::erase(list_, &listener);
    Unsubscribe(listener);
}

void TickListeners::Start() {
    if (started_) return;
    started_ = true;
    for (ITick* listener : list_)
        Subscribe(*listener);
}

void TickListeners::Stop() {
    for (ITick* listener : list_)
        Unsubscribe(*listener);
}

void TickListeners::InvokeTick(int bpm) {
    ++invoking_;
    // The count is fixed up front and entries are read by index, since a Tick that adds a listener
    // can reallocate the vector.
    const std::size_t count = subscribed_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (ITick* listener = subscribed_[i]) listener->Tick(bpm);
    if (--invoking_ == 0) std::erase(subscribed_, nullptr);
}

bool TickListeners::HasListeners() const {
    return std::any_of(subscribed_.begin(), subscribed_.end(),
                       [](ITick* l) { return l != nullptr; });
}

void TickListeners::Subscribe(ITick& listener) {
    subscribed_.push_back(&listener);
}

void TickListeners::Unsubscribe(ITick& listener) {
    // Erasing during a beat would shift later listeners down and make the running loop skip one.
    if (invoking_ > 0)
        std::replace(subscribed_.begin(), subscribed_.end(), &listener,
                     static_cast<ITick*>(nullptr));
    else
        std::erase(subscribed_, &listener);
}

}  // namespace br
