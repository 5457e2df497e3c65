#pragma once
// Vietnamese diacritic stripping and case folding for song search. Stateless; any thread.
#include <string>
#include <string_view>

namespace br {

class StringUtils {
public:
    StringUtils() = delete;

    // Replaces every Vietnamese accented letter of the game's letter table (67 lower-case letters
    // and their upper-case forms) by its plain letter, keeping case: "Đêm Nay" becomes "Dem Nay".
    // The text is composed (Unicode NFC) first, so a letter typed as a base letter and combining
    // marks is stripped like its precomposed form. Other text is returned as it is; bytes that are
    // not UTF-8 are kept.
    static std::string ConvertStringToUnUnicode(std::string_view text);

    // Lower-case by the invariant Unicode case mapping (one code point for one).
    static std::string ToLowerInvariant(std::string_view text);
    // Upper-case by the same mapping: "Đêm nay" gives "ĐÊM NAY".
    static std::string ToUpperInvariant(std::string_view text);

    // The text as song search compares it: without diacritics and in lower case, so names that
    // differ only in accents, letter case or the way accents are written have the same key.
    static std::string SearchKey(std::string_view text);

    // A whole number with "," between thousands (see TextUtil::FormatNumberDot).
    static std::string getNumberDot(double value);
};

}  // namespace br
