/*
 * Turns raw dialogue text into lines and each line into a speaker and a message. IsValidUtf8 and
 * RepairUtf8 walk the same bytes with utf8proc, so a caller can test a text and mend it before
 * splitting.
 */
#include "screens/dialog_text.hpp"

#include <algorithm>

#include <utf8proc.h>

#include "engine/ui/unicode_text.hpp"

namespace br::dialog_text {

// The result has at least one element: an empty text gives one empty line, and "a\nb\n" gives "a",
// "b" and "".
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            return lines;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<Entry> ReadEntry(std::string_view line) {
    if (line.size() < kMinLineLength || eng::ui::CodepointCount(line) < kMinLineLength)
        return std::nullopt;
    // The leading character may be any code point, not only one byte.
    std::size_t rest = 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so a leading three-byte character
    // puts rest at 3.
    while (rest < line.size() && (static_cast<unsigned char>(line[rest]) & 0xC0) == 0x80)
        ++rest;
    Entry entry;
    // The search starts after the leading character, so in ":coach_pip:Tough week" the second
    // colon ends the speaker. Later colons stay in the message.
    const std::size_t colon = line.find(':', rest);
    std::string_view message;
    if (colon == std::string_view::npos) {
        entry.hasSpeaker = false;
        message = line.substr(rest);
    } else {
        entry.speaker = std::string(line.substr(rest, colon - rest));
        message = line.substr(colon + 1);
    }
    entry.message.reserve(message.size());
    std::copy_if(message.begin(), message.end(), std::back_inserter(entry.message),
                 [](char c) { return c != '\r'; });
    return entry;
}

bool IsValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    for (utf8proc_ssize_t at = 0; at < size;) {
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(bytes + at, size - at, &cp);
        // Stopping at 0 as well as at errors keeps the loop from standing still.
        if (n <= 0) return false;
        at += n;
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    for (utf8proc_ssize_t at = 0; at < size;) {
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(bytes + at, size - at, &cp);
        if (n <= 0) {
            out += "\xEF\xBF\xBD";
            // Moves on by one byte only, so a valid character right after a bad byte is kept; two
            // stray bytes give two marks.
            ++at;
            continue;
        }
        out.append(text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(n)));
        at += n;
    }
    return out;
}

}  // namespace br::dialog_text
