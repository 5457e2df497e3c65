#include "battle/chart_short_keys.hpp"

#include <cstring>

namespace br {
namespace {

std::size_t Find(const std::string& text, std::size_t from, std::string_view key) {
    if (from >= text.size()) return std::string::npos;
    // memmem has a fast path for short needles; std::string::find stops at every first letter.
    const void* hit = memmem(text.data() + from, text.size() - from, key.data(), key.size());
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data())
               : std::string::npos;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to,
                std::string& scratch) {
    std::size_t hit = Find(text, 0, from);
    if (hit == std::string::npos) return;
    scratch.clear();
    scratch.reserve(text.size() + text.size() / 4);
    std::size_t done = 0;
    while (hit != std::string::npos) {
        scratch.append(text, done, hit - done);
        scratch.append(to);
        done = hit + from.size();
        hit = Find(text, done, from);
    }
    scratch.append(text, done);
    text.swap(scratch);
}

}  // namespace

void ExpandShortKeys(std::string& text) {
    std::string scratch;
    for (const auto& [shortKey, longKey] : kChartShortKeys)
        ReplaceAll(text, shortKey, longKey, scratch);
}

}  // namespace br
