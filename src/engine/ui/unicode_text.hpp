#pragma once
// UTF-8 helpers for text display and editing: normalisation to NFC (so a letter with stacked
// marks is one precomposed glyph wherever the font has one), counting and stepping over code
// points. Any thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng::ui {

// The text in NFC; invalid UTF-8 bytes become U+FFFD.
std::string NormalizeText(std::string_view text);
// The same into a string, with a buffer of code points for the work, both kept by the caller so
// that a text normalised again and again (a score) does it without allocating.
void NormalizeText(std::string_view text, std::string& out, std::vector<std::int32_t>& work);
std::size_t CodepointCount(std::string_view text);
// Byte index of the code point after (or before) the one at a byte index, clamped to the text.
std::size_t NextCodepoint(std::string_view text, std::size_t index);
std::size_t PreviousCodepoint(std::string_view text, std::size_t index);
// The code point at a byte index (U+FFFD for an invalid sequence or an index past the end).
char32_t CodepointAt(std::string_view text, std::size_t index);
// The first `count` code points of the text.
std::string_view FirstCodepoints(std::string_view text, std::size_t count);

}  // namespace eng::ui
