#pragma once
// Lists of ids stored as one preference text, joined by commas. Stateless; any thread.
#include <string>
#include <string_view>
#include <vector>

namespace br {

// The parts between commas; an empty text gives an empty list, not one empty id.
std::vector<std::string> SplitCommaList(std::string_view text);
std::string JoinCommaList(const std::vector<std::string>& ids);

}  // namespace br
