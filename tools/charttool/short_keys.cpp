/*
 * Maps keys between their long and short forms by walking one shared table in order.
 */
#include "short_keys.hpp"

namespace charttool {

std::string_view ShortFormOf(std::string_view longKey) {
    for (const ShortKey& key : kShortKeys) {
        if (key.longForm == longKey) return key.shortForm;
    }
    return longKey;
}

std::string ExpandShortKeys(std::string text) {
    for (const ShortKey& key : kShortKeys) {
        std::string expanded;
        expanded.reserve(text.size());
        size_t from = 0;
        // The search goes on past each match in the old text, so a key's own replacement is not
        // searched again for that key.
        for (size_t at = text.find(key.shortForm); at != std::string::npos;
             at = text.find(key.shortForm, from)) {
            expanded.append(text, from, at - from).append(key.longForm);
            from = at + key.shortForm.size();
        }
        expanded.append(text, from);
        text = std::move(expanded);
    }
    return text;
}

}  // namespace charttool
