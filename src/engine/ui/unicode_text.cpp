#include "engine/ui/unicode_text.hpp"

#include <utf8proc.h>

#include <cstdlib>

namespace eng::ui {
namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::string NormalizeText(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t at = 0, size = static_cast<utf8proc_ssize_t>(text.size());
    while (at < size) {
        utf8proc_int32_t cp = 0;
        utf8proc_ssize_t n = utf8proc_iterate(bytes + at, size - at, &cp);
        if (n <= 0) {
            valid += "\xEF\xBF\xBD";  // U+FFFD
            at += 1;
            continue;
        }
        valid.append(text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(n)));
        at += n;
    }
    utf8proc_uint8_t* out = nullptr;
    utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(valid.data()),
                     static_cast<utf8proc_ssize_t>(valid.size()), &out,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    if (length < 0 || !out) {
        std::free(out);
        return valid;
    }
    std::string result(reinterpret_cast<const char*>(out), static_cast<std::size_t>(length));
    std::free(out);
    return result;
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
    for (std::size_t i = 0; i < count && at < text.size(); ++i)
        at = NextCodepoint(text, at);
    return text.substr(0, at);
}

}  // namespace eng::ui
