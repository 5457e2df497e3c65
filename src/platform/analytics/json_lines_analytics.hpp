#pragma once
// The desktop's analytics: every design, progression and advert event appended as one JSON
// object per line to "analytics.jsonl" in the persistent data folder, stamped with the real-time
// clock (the unscaled frame clock). Each line is handed to the system in one write as it is sent,
// with nothing buffered in the game, so a crash of the game loses no line; a line cut short by a
// power loss is closed off with a newline before the next run appends. A file that cannot be
// opened is logged once and its events dropped. Main thread only.
#include <string>

#include "platform/analytics/analytics_service.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/real_time.hpp"

namespace plat {

class JsonLinesAnalytics : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // The file is opened at Initialize or with the first event.
    explicit JsonLinesAnalytics(DataFolder folder, SecondsClock clock = FrameRealTime);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void Initialize() override;
    void Send(const AnalyticsEvent& event) override;

    // One event as its line, without the newline.
    static std::string EncodeLine(const AnalyticsEvent& event, double time);

private:
    bool Open();
    bool WriteAll(const std::string& bytes);

    DataFolder folder_;
    SecondsClock clock_;
    int fd_ = -1;
    bool failed_ = false;
};

}  // namespace plat
