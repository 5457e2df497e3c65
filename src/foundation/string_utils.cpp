#include "foundation/string_utils.hpp"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

#include "foundation/text_util.hpp"

namespace br {
namespace {

struct LetterRow {
    char plain;
    std::string_view accented;  // the lower-case letters that become `plain`
};

// The game's letter table, in its order. Each letter's upper-case form becomes the upper-case
// plain letter.
constexpr std::array<LetterRow, 7> kLetterTable{{
    {'a', "áàảãạâấầẩẫậăắằẳẵặ"},
    {'d', "đ"},
    {'e', "éèẻẽẹêếềểễệ"},
    {'i', "íìỉĩị"},
    {'o', "óòỏõọôốồổỗộơớờởỡợ"},
    {'u', "úùủũụưứừửữự"},
    {'y', "ýỳỷỹỵ"},
}};

using Replacement = std::pair<utf8proc_int32_t, char>;

// Every accented code point, lower and upper case, with its plain letter, sorted by code point.
const std::vector<Replacement>& Replacements() {
    static const std::vector<Replacement> table = [] {
        std::vector<Replacement> rows;
        for (const LetterRow& row : kLetterTable) {
            const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(row.accented.data());
            utf8proc_ssize_t offset = 0;
            const auto size = static_cast<utf8proc_ssize_t>(row.accented.size());
            while (offset < size) {
                utf8proc_int32_t cp = 0;
                offset += utf8proc_iterate(bytes + offset, size - offset, &cp);
                rows.emplace_back(cp, row.plain);
                rows.emplace_back(utf8proc_toupper(cp), static_cast<char>(row.plain - 'a' + 'A'));
            }
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }();
    return table;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// NFC of the text; the text itself when it is not valid UTF-8.
std::string Compose(std::string_view text) {
    utf8proc_uint8_t* composed = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                     static_cast<utf8proc_ssize_t>(text.size()), &composed,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    std::string result =
        length >= 0 ? std::string(reinterpret_cast<char*>(composed), static_cast<size_t>(length))
                    : std::string(text);
    std::free(composed);
    return result;
}

// Calls `emit` with each code point of the text and its bytes; a byte that does not start a valid
// UTF-8 sequence comes as the code point -1 with that one byte.
template <class Emit>
void ForEachCodePoint(std::string_view text, Emit emit) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    utf8proc_ssize_t offset = 0;
    while (offset < size) {
        utf8proc_int32_t cp = -1;
        utf8proc_ssize_t length = utf8proc_iterate(bytes + offset, size - offset, &cp);
        if (length <= 0) {
            cp = -1;
            length = 1;
        }
        emit(cp, text.substr(static_cast<size_t>(offset), static_cast<size_t>(length)));
        offset += length;
    }
}

void AppendCodePoint(std::string& out, utf8proc_int32_t cp) {
    utf8proc_uint8_t buffer[4];
    const utf8proc_ssize_t length = utf8proc_encode_char(cp, buffer);
    out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
}

}  // namespace

std::string StringUtils::ConvertStringToUnUnicode(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    const std::string composed = Compose(text);
    const std::vector<Replacement>& table = Replacements();
    std::string result;
    result.reserve(composed.size());
    ForEachCodePoint(composed, [&](utf8proc_int32_t cp, std::string_view bytes) {
        const auto it = std::lower_bound(table.begin(), table.end(), Replacement{cp, '\0'});
        if (cp >= 0 && it != table.end() && it->first == cp) {
            result.push_back(it->second);
        } else {
            result.append(bytes);
        }
    });
    return result;
}

namespace {

// Maps each code point through the case mapping; ASCII without the table, bytes that are not
// UTF-8 as they stand.
template <class Map>
std::string MapCase(std::string_view text, char first, char last, int shift, Map map) {
    std::string result;
    result.reserve(text.size());
    ForEachCodePoint(text, [&](utf8proc_int32_t cp, std::string_view bytes) {
        if (cp < 0) {
            result.append(bytes);
        } else if (cp < 0x80) {
            result.push_back(static_cast<char>(cp >= first && cp <= last ? cp + shift : cp));
        } else {
            AppendCodePoint(result, map(cp));
        }
    });
    return result;
}

}  // namespace

std::string StringUtils::ToLowerInvariant(std::string_view text) {
    return MapCase(text, 'A', 'Z', 'a' - 'A', utf8proc_tolower);
}

std::string StringUtils::ToUpperInvariant(std::string_view text) {
    return MapCase(text, 'a', 'z', 'A' - 'a', utf8proc_toupper);
}

std::string StringUtils::SearchKey(std::string_view text) {
    return ToLowerInvariant(ConvertStringToUnUnicode(text));
}

std::string StringUtils::getNumberDot(double value) {
    return TextUtil::FormatNumberDot(value);
}

}  // namespace br
