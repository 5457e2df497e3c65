#pragma once
// Fresh<T>: state that a copy of its holder starts without (caches, registrations, what a
// component made while it ran). A component keeps such state in a Fresh member so that its copy
// constructor stays the compiler's, which copies every setting: a hand-listed one silently drops
// any field added later. Any thread; it is plain data.
#include <type_traits>

namespace eng {

template <class T>
class Fresh : public T {
    static_assert(std::is_class_v<T>, "group the fresh state in a struct");

public:
    Fresh() = default;
    Fresh(const Fresh&) : T() {}
    Fresh& operator=(const Fresh&) {
        static_cast<T&>(*this) = T();
        return *this;
    }
};

}  // namespace eng
