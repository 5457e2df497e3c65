/*
 * Implements the lookups of the unavailable and fake value sources and the shared slot through
 * which the game reaches the installed one.
 */
#include "platform/analytics/remote_value_source.hpp"

#include "platform/service_slot.hpp"

namespace plat {

bool UnavailableRemoteValues::IsReady() const {
    notice_.Log();
    return false;
}

std::string UnavailableRemoteValues::GetValue(std::string_view,
                                              std::string_view defaultValue) const {
    notice_.Log();
    return std::string(defaultValue);
}

void FakeRemoteValues::RemoveValue(std::string_view key) {
    // Removing a key that is not there does nothing.
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

std::string FakeRemoteValues::GetValue(std::string_view key, std::string_view defaultValue) const {
    if (!ready_) return std::string(defaultValue);
    auto it = values_.find(key);
    return it == values_.end() ? std::string(defaultValue) : it->second;
}

void FakeRemoteValues::Poll() {
    // A negative count means no countdown is running, so polling leaves readiness as it was set.
    if (pollsUntilReady_ < 0) return;
    // A count of 3 goes to 2, 1, then 0, so the third poll makes the source ready. A count of 0
    // does so at the first.
    if (--pollsUntilReady_ <= 0) {
        ready_ = true;
        pollsUntilReady_ = -1;
    }
}

RemoteValueSource& RemoteValues() {
    return SlotOf<RemoteValueSource, UnavailableRemoteValues>().Get();
}

std::unique_ptr<RemoteValueSource> InstallRemoteValues(std::unique_ptr<RemoteValueSource> source) {
    return SlotOf<RemoteValueSource, UnavailableRemoteValues>().Install(std::move(source));
}

}  // namespace plat
