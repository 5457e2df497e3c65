#pragma once
// The dialogue text format: plain UTF-8, one entry a line, separated by line feeds only. An entry
// is one leading character (conventionally a colon), the speaker id, a colon and the message; the
// speaker id ends at the first colon after the leading character, so later colons belong to the
// message. Lines of fewer than 4 characters (code points) are skipped. "bf" is the player. Any
// thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace br::dialog_text {

inline constexpr std::size_t kMinLineLength = 4;
inline constexpr std::string_view kPlayerSpeaker = "bf";

// The text cut at every line feed. A line feed at the very end yields a last, empty line; a
// carriage return before a line feed stays at the end of its line.
std::vector<std::string> SplitLines(std::string_view text);

struct Entry {
    std::string speaker;
    std::string message;     // carriage returns taken out: they are never drawn
    bool hasSpeaker = true;  // false: no colon after the leading character (the whole rest is said)
};
// The line read as an entry; none for a line the box skips (under 4 characters).
std::optional<Entry> ReadEntry(std::string_view line);

// True when the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
// The text with each invalid UTF-8 sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

}  // namespace br::dialog_text
