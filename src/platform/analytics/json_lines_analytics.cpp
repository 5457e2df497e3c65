/*
 * Turns analytics events into JSON lines and appends them to a file through a raw descriptor.
 * Initialize and Send both go through Open, which opens the file at most once and remembers a
 * failure. Send then encodes the event with the current clock value and hands the line to
 * WriteAll, which needs an open descriptor.
 */
#include "platform/analytics/json_lines_analytics.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace plat {
namespace {

const char* StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "start";
        case ProgressionStatus::Complete:
            return "complete";
        case ProgressionStatus::Fail:
            return "fail";
    }
    // Reached only by a value outside the enumerators, since each of those returns above.
    return "unknown";
}

const char* ActionName(AdEventAction action) {
    return action == AdEventAction::Show ? "show" : "failedShow";
}

const char* TypeName(AdEventType type) {
    return type == AdEventType::Interstitial ? "interstitial" : "rewardedVideo";
}

// True when the file ends in the middle of a line.
bool EndsWithoutNewline(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size == 0) return false;
    char last = '\n';
    // Reads one byte at the last offset, 2 for a file of 3 bytes. An empty file has no such
    // offset, hence the early return. A failed read counts as a finished line.
    return ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n';
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(DataFolder folder, SecondsClock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (fd_ >= 0) ::close(fd_);
}

void JsonLinesAnalytics::Initialize() {
    Open();
}

bool JsonLinesAnalytics::Open() {
    if (fd_ >= 0) return true;
    // A failed open is final for this object, so later events neither retry nor log again.
    if (failed_) return false;
    auto path = folder_.Resolve(kFileName);
    // The folder must exist before the open, as O_CREAT makes only the file. Clearing the path
    // sends this failure into the same branch as a failed open.
    if (path && !folder_.MakeFolder({})) path.reset();
    // Reading is needed as well as writing, because EndsWithoutNewline looks at the last byte.
    // O_APPEND puts each write at the current end, and O_NOFOLLOW refuses a symbolic link as the
    // file itself.
    if (path)
        fd_ = ::open(path->c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        failed_ = true;
        eng::Log::Error("Analytics :: cannot open {} in {} ({}); events are dropped", kFileName,
                        folder_.Root().string(), std::strerror(errno));
        return false;
    }
    eng::Log::Info("Analytics :: events go to {}", path->string());
    if (EndsWithoutNewline(fd_)) WriteAll("\n");
    return true;
}

bool JsonLinesAnalytics::WriteAll(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than offered: if 60 of 100 are taken, the next round offers
        // the 40 from offset 60.
        const ssize_t written = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            eng::Log::Error("Analytics :: writing {} failed ({})", kFileName, std::strerror(errno));
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

void JsonLinesAnalytics::Send(const AnalyticsEvent& event) {
    if (!Open()) return;
    // The newline joins the line before writing, so both go out together. A failed write loses
    // this event but leaves the file open for the next.
    WriteAll(EncodeLine(event, clock_()) + '\n');
}

std::string JsonLinesAnalytics::EncodeLine(const AnalyticsEvent& event, double time) {
    // The ordered form keeps members in insertion order, so each line begins with its time.
    nlohmann::ordered_json line;
    line["time"] = time;
    std::visit(
        [&](const auto& e) {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, DesignEvent>) {
                line["kind"] = "design";
                line["name"] = e.name;
                // Without a value the member is left out, not written as null.
                if (e.value) line["value"] = *e.value;
            } else if constexpr (std::is_same_v<T, ProgressionEvent>) {
                line["kind"] = "progression";
                line["status"] = StatusName(e.status);
                line["name"] = e.name;
                if (e.score) line["score"] = *e.score;
            } else {
                line["kind"] = "ad";
                line["action"] = ActionName(e.action);
                line["type"] = TypeName(e.type);
                line["network"] = e.network;
                line["placement"] = e.placement;
            }
        },
        event);
    // Outside texts (a song's name) may hold bytes that are not UTF-8; they are replaced rather
    // than lose the event.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace plat
