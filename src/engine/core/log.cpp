#include "engine/core/log.hpp"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {

std::atomic<LogLevel> gLevel{LogLevel::Info};
std::mutex gSinkMutex;
LogSink gSink;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        case LogLevel::Off:
            break;
    }
    return "";
}

LogSink CurrentSink() {
    std::lock_guard lock(gSinkMutex);
    return gSink;
}

}  // namespace

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "info") return LogLevel::Info;
    if (lower == "warning") return LogLevel::Warning;
    if (lower == "error") return LogLevel::Error;
    if (lower == "off") return LogLevel::Off;
    return std::nullopt;
}

void Log::SetLevel(LogLevel level) {
    gLevel = level;
}
LogLevel Log::Level() {
    return gLevel;
}

void Log::SetSink(LogSink sink) {
    std::lock_guard lock(gSinkMutex);
    gSink = std::move(sink);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (!Enabled(level)) return;
    if (LogSink sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    std::lock_guard lock(gSinkMutex);
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

LogCapture::LogCapture() : previous_(CurrentSink()), previousLevel_(Log::Level()) {
    Log::SetLevel(LogLevel::Info);
    Log::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(previous_);
    Log::SetLevel(previousLevel_);
}

bool LogCapture::Contains(std::string_view needle) const {
    return Count(needle) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view needle) const {
    for (const Line& line : lines_)
        if (line.level == level && line.text.find(needle) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(std::string_view needle) const {
    int n = 0;
    for (const Line& line : lines_)
        if (line.text.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace eng
