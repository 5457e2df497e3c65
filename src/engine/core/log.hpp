#pragma once
// Logging: one line per message, "label :: value" by convention, at info, warning or error.
// Main thread or any thread (the sink is guarded). A line's text is built only when its level is
// on, so hot paths may log at info while benchmarks run with logging at warnings. Text values
// are logged through EscapeControls: a name or a file's bytes cannot forge a line or reach the
// terminal as codes; the message's own text is kept as written.
#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Off = 3 };

// `text` with control characters, C1 controls and bytes that are not UTF-8 written as escapes
// (\n, \r, \t, \xHH); the text is returned unchanged when it has none.
std::string EscapeControls(std::string_view text);

namespace detail {

template <class T>
decltype(auto) LogValue(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return EscapeControls(std::string_view(value));
    else
        return (value);
}

}  // namespace detail

using LogSink = std::function<void(LogLevel, std::string_view)>;

// "info", "warning", "error" or "off" (any case), or nothing.
std::optional<LogLevel> ParseLogLevel(std::string_view name);

class Log {
public:
    // Messages below this level are dropped before they are formatted.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool Enabled(LogLevel level) { return level >= Level(); }

    // Replaces where lines go (standard error by default); an empty sink restores the default.
    static void SetSink(LogSink sink);

    static void Write(LogLevel level, std::string_view text);

    // The message with its text values escaped; the format was checked where it was written.
    template <class... Args>
    static std::string Format(fmt::string_view f, const Args&... args) {
        return fmt::format(fmt::runtime(f), detail::LogValue(args)...);
    }

    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled(LogLevel::Info)) Write(LogLevel::Info, Format(fmt::string_view(f), args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled(LogLevel::Warning))
            Write(LogLevel::Warning, Format(fmt::string_view(f), args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled(LogLevel::Error)) Write(LogLevel::Error, Format(fmt::string_view(f), args...));
    }
};

// Captures every line written while it lives (tests read what the game logged).
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view needle) const;
    bool Contains(LogLevel level, std::string_view needle) const;
    int Count(std::string_view needle) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    LogSink previous_;
    LogLevel previousLevel_;
};

}  // namespace eng
