#include "foundation/comma_list.hpp"

namespace br {

std::vector<std::string> SplitCommaList(std::string_view text) {
    std::vector<std::string> ids;
    if (text.empty()) return ids;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        ids.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return ids;
}

std::string JoinCommaList(const std::vector<std::string>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ',';
        text += ids[i];
    }
    return text;
}

}  // namespace br
