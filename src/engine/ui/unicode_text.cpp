/*
 * Repairs and normalises UTF-8 through utf8proc, and steps over it by byte index. NormalizeText
 * replaces invalid bytes first, then decomposes the text into code points and re-encodes them
 * composed, so a stray byte does not make the library refuse the whole text. Counting and stepping
 * look only at the 10xxxxxx pattern of continuation bytes and validate nothing; CodepointAt does
 * decode.
 */
#include "engine/ui/unicode_text.hpp"

#include <utf8proc.h>

#include <algorithm>

namespace eng::ui {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::string NormalizeText(std::string_view text) {
    std::string out;
    std::vector<std::int32_t> work;
    NormalizeText(text, out, work);
    return out;
}

void NormalizeText(std::string_view text, std::string& out, std::vector<std::int32_t>& work) {
    // ASCII is its own NFC: most texts (scores, counts) go no further.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        out.assign(text);
        return;
    }
    // From here the text is read while `out` is written, so the text must not be a view of `out`.
    out.clear();
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t at = 0, size = static_cast<utf8proc_ssize_t>(text.size());
    while (at < size) {
        utf8proc_int32_t cp = 0;
        utf8proc_ssize_t n = utf8proc_iterate(bytes + at, size - at, &cp);
        if (n <= 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD
            // Only one byte is skipped, so decoding picks up again at the next one: 61 FF 62
            // becomes a, U+FFFD, b.
            at += 1;
            continue;
        }
        out.append(text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(n)));
        at += n;
    }
    const auto options = static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE);
    const auto* valid = reinterpret_cast<const utf8proc_uint8_t*>(out.data());
    const auto validSize = static_cast<utf8proc_ssize_t>(out.size());
    utf8proc_ssize_t length = -1;
    // A buffer too small still returns the length needed, so the second pass fits. For e followed
    // by U+0301 and an empty buffer, the first pass returns 2, the buffer grows to 3 and the
    // second pass ends the loop; re-encoding then composes one code point of two bytes.
    for (;;) {
        length = utf8proc_decompose(valid, validSize, work.data(),
                                    static_cast<utf8proc_ssize_t>(work.size()), options);
        // Room for the code points and the end mark the re-encoding writes after them.
        if (length < 0 || static_cast<std::size_t>(length) < work.size()) break;
        work.resize(static_cast<std::size_t>(length) + 1);
    }
    // A text the normaliser refuses is shown as it is, repaired.
    if (length < 0) return;
    // The code points are encoded back into the same buffer, as UTF-8 bytes.
    length = utf8proc_reencode(work.data(), length, options);
    if (length < 0) return;
    out.assign(reinterpret_cast<const char*>(work.data()), static_cast<std::size_t>(length));
}

std::size_t CodepointCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

char32_t CodepointAt(std::string_view text, std::size_t index) {
    if (index >= text.size()) return U'\uFFFD';
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t n =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + index),
                         static_cast<utf8proc_ssize_t>(text.size() - index), &cp);
    return n > 0 ? static_cast<char32_t>(cp) : U'\uFFFD';
}

std::size_t NextCodepoint(std::string_view text, std::size_t index) {
    if (index >= text.size()) return text.size();
    ++index;
    // For the three bytes E2 82 AC, index 0 moves to 1, then past both continuation bytes to 3.
    while (index < text.size() && IsContinuation(static_cast<unsigned char>(text[index])))
        ++index;
    return index;
}

std::size_t PreviousCodepoint(std::string_view text, std::size_t index) {
    if (index > text.size()) index = text.size();
    if (index == 0) return 0;
    --index;
    while (index > 0 && IsContinuation(static_cast<unsigned char>(text[index])))
        --index;
    return index;
}

std::string_view FirstCodepoints(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    // Combining marks count as code points of their own, so the cut can fall between a letter and
    // its mark.
    for (std::size_t i = 0; i < count && at < text.size(); ++i)
        at = NextCodepoint(text, at);
    return text.substr(0, at);
}

}  // namespace eng::ui
