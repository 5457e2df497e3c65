/*
 * Filters log lines by level and hands them to the installed sink, or to stderr when there is
 * none. The level is atomic and the sink sits behind a mutex, so either can be changed while other
 * threads log. EscapeControls turns control characters and malformed bytes into visible escapes,
 * and LogCapture takes over the sink for its lifetime to collect lines.
 */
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

// The length of the well-formed UTF-8 sequence at the start of `text` that is not a control
// (C1 controls are two-byte sequences), or 0.
std::size_t PrintableSequence(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead >= 0x20 && lead < 0x7f) return 1;
    std::size_t length = 0;
    unsigned low = 0x80;  // the smallest code point of this length (no overlong forms)
    // 0xc0 and 0xc1 could only begin overlong forms, and 0x80 to 0xbf are continuation bytes, so
    // as leads they all end in the 0 below.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    // The shift leaves the lead's payload bits: for length 2 the mask is 0x1f, so 0xc3 0xa9 starts
    // at 3 and becomes 3 << 6 | 0x29 = 0xe9.
    unsigned code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // The last test refuses C1 controls: 0xc2 0x85 decodes to 0x85 and gives 0, while 0xc2 0xa0
    // passes.
    if (code < low || code > 0x10ffff || surrogate || code < 0xa0) return 0;
    return length;
}

}  // namespace

std::string EscapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t n = PrintableSequence(text.substr(i))) {
            out.append(text.substr(i, n));
            i += n;
            continue;
        }
        // A single byte is consumed, so decoding resumes at the very next one: 0xc2 0x85 comes out
        // as two hex escapes.
        const unsigned char c = static_cast<unsigned char>(text[i++]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        }
    }
    return out;
}

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
    std::string lower(name);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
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
    // The sink runs as a copy with the mutex released, so it can call SetSink without deadlocking.
    if (LogSink sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    std::lock_guard lock(gSinkMutex);
    // The view need not end in a null character, so the precision bounds what is printed.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

// Nested captures must end in reverse order, since each puts back the sink and level it found.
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

// Counts lines, not occurrences: a line holding the needle twice adds 1.
int LogCapture::Count(std::string_view needle) const {
    int n = 0;
    for (const Line& line : lines_)
        if (line.text.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace eng
