#pragma once
// Logging: one line per message, "label :: value" by convention, at info, warning or error.
// Main thread or any thread (the sink is guarded). A line's text is built only when its level is
// on, so hot paths may log at info while benchmarks run with logging at warnings.
#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Off = 3 };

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

    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled(LogLevel::Info))
            Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled(LogLevel::Warning))
            Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        if (Enabled(LogLevel::Error))
            Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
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
