#pragma once
// The analytics service: design events (a colon-separated path, with an optional value),
// progression events (a status and a name, with an optional score) and advert events. Sending
// never waits and never fails the caller. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/unavailable_notice.hpp"

namespace plat {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdEventAction { Show, FailedShow };
enum class AdEventType { Interstitial, RewardedVideo };

struct DesignEvent {
    std::string name;
    std::optional<float> value;
    bool operator==(const DesignEvent&) const = default;
};

struct ProgressionEvent {
    ProgressionStatus status;
    std::string name;
    std::optional<int> score;
    bool operator==(const ProgressionEvent&) const = default;
};

struct AdEvent {
    AdEventAction action;
    AdEventType type;
    std::string network;    // the network's short label
    std::string placement;  // a unit id, game id or placement label
    bool operator==(const AdEvent&) const = default;
};

using AnalyticsEvent = std::variant<DesignEvent, ProgressionEvent, AdEvent>;

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void Send(const AnalyticsEvent& event) = 0;

    void Design(std::string_view name) { Send(DesignEvent{std::string(name), std::nullopt}); }
    void Design(std::string_view name, float value) { Send(DesignEvent{std::string(name), value}); }
    void Progression(ProgressionStatus status, std::string_view name) {
        Send(ProgressionEvent{status, std::string(name), std::nullopt});
    }
    void Progression(ProgressionStatus status, std::string_view name, int score) {
        Send(ProgressionEvent{status, std::string(name), score});
    }
    void Ad(AdEventAction action, AdEventType type, std::string_view network,
            std::string_view placement) {
        Send(AdEvent{action, type, std::string(network), std::string(placement)});
    }
};

// The analytics of a build without them: events are dropped; the first logs that analytics are
// not available.
class UnavailableAnalytics : public AnalyticsService {
public:
    void Initialize() override { notice_.Log(); }
    void Send(const AnalyticsEvent&) override { notice_.Log(); }

private:
    UnavailableNotice notice_{"Analytics"};
};

// The analytics of tests: every event kept, in order.
class RecordingAnalytics : public AnalyticsService {
public:
    void Initialize() override { ++initializeCount_; }
    void Send(const AnalyticsEvent& event) override { events_.push_back(event); }

    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    bool Contains(const AnalyticsEvent& event) const;
    int InitializeCount() const { return initializeCount_; }
    void Clear() { events_.clear(); }

private:
    std::vector<AnalyticsEvent> events_;
    int initializeCount_ = 0;
};

// The service the game uses: a "not available" stand-in until the program installs its own.
AnalyticsService& Analytics();
// Installs a service (the program at start-up, a test for its duration); returns the previous one.
std::unique_ptr<AnalyticsService> InstallAnalytics(std::unique_ptr<AnalyticsService> service);

}  // namespace plat
