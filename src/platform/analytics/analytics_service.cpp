/*
 * Holds the shared access point for the analytics service and the event lookup of the recording
 * one.
 */
#include "platform/analytics/analytics_service.hpp"

#include <algorithm>

#include "platform/service_slot.hpp"

namespace plat {

bool RecordingAnalytics::Contains(const AnalyticsEvent& event) const {
    // Variant equality needs the same kind and equal fields, so no value differs from 0.
    return std::find(events_.begin(), events_.end(), event) != events_.end();
}

AnalyticsService& Analytics() {
    return SlotOf<AnalyticsService, UnavailableAnalytics>().Get();
}

std::unique_ptr<AnalyticsService> InstallAnalytics(std::unique_ptr<AnalyticsService> service) {
    return SlotOf<AnalyticsService, UnavailableAnalytics>().Install(std::move(service));
}

}  // namespace plat
