/*
 * Works out once, at construction, where the text may be cut, so that showing a fraction is only a
 * table lookup and a view into the stored text.
 */
#include "engine/tween/text_tween.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {
namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

TextTween::TextTween(Setter set, std::string text, double duration, TextMarkup markup)
    : Tweener(duration),
      set_(std::move(set)),
      text_(std::move(text)),
      prefixes_(PrefixLengths(text_, markup)) {}

std::vector<std::size_t> TextTween::PrefixLengths(std::string_view text, TextMarkup markup) {
    // prefixes[k] ends just before the (k+1)-th visible code point, so the tags that follow the
    // k-th one (closing tags) go out with it.
    std::vector<std::size_t> prefixes;
    std::size_t i = 0;
    while (i < text.size()) {
        // "<b>Hi</b>" gives 3, 4, 9: the opening tag is out before any letter. A '<' with no '>'
        // after it counts as a visible character.
        if (markup == TextMarkup::RichText && text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                i = close + 1;
                continue;
            }
        }
        prefixes.push_back(i);
        ++i;
        while (i < text.size() && IsContinuationByte(text[i]))
            ++i;
    }
    // This last entry keeps the table from being empty, so size() - 1 is valid even for an empty
    // text.
    prefixes.push_back(text.size());
    return prefixes;
}

void TextTween::ApplyFraction(float eased, std::int64_t) {
    std::size_t visible = prefixes_.size() - 1;
    float scaled = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(visible);
    // The small margin keeps a product that rounds to just under a whole number from showing one
    // character too few.
    std::size_t count = std::min(visible, static_cast<std::size_t>(std::floor(scaled + 1e-4f)));
    if (count == shown_) return;
    shown_ = count;
    set_(std::string_view(text_).substr(0, prefixes_[count]));
}

}  // namespace eng
