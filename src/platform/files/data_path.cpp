/*
 * Splits a relative path at "/" and rebuilds it from the components that pass the check, so a
 * valid text has no leading, doubled or trailing slash. One bad component refuses the whole path,
 * and the text then keeps what was refused.
 */
#include "platform/files/data_path.hpp"

namespace plat {
namespace {

bool IsSafeComponent(std::string_view part) {
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    return !part.empty() && part != "." && part != ".." &&
           part.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

bool IsSafeName(std::string_view name) {
    return IsSafeComponent(name);
}

DataPath::DataPath(std::string_view relativePath) {
    AppendChecked(relativePath);
}

DataPath::DataPath(std::string_view folder, std::string_view outsideName) {
    AppendChecked(folder);
    if (!valid_) return;
    if (!IsSafeName(outsideName)) {
        valid_ = false;
        text_.assign(outsideName);
        return;
    }
    if (!text_.empty()) text_ += '/';
    text_ += outsideName;
}

void DataPath::AppendChecked(std::string_view relativePath) {
    std::size_t start = 0;
    while (start <= relativePath.size()) {
        std::size_t end = relativePath.find('/', start);
        if (end == std::string_view::npos) end = relativePath.size();
        std::string_view part = relativePath.substr(start, end - start);
        start = end + 1;
        // "/a//b" yields "", "a", "" and "b"; skipping the empty ones leaves "a/b".
        if (part.empty()) continue;
        if (!IsSafeComponent(part)) {
            valid_ = false;
            text_.assign(relativePath);
            return;
        }
        if (!text_.empty()) text_ += '/';
        text_ += part;
    }
}

std::string_view DataPath::Name() const {
    std::string_view text = text_;
    std::size_t slash = text.rfind('/');
    return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

DataPath DataPath::Parent() const {
    // An invalid path is its own parent, so the refusal carries over.
    if (!valid_) return *this;
    std::size_t slash = text_.rfind('/');
    return slash == std::string::npos ? DataPath()
                                      : DataPath(std::string_view(text_).substr(0, slash));
}

}  // namespace plat
