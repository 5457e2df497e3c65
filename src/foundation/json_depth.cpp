/*
 * Walks the JSON tree with its own stack of nodes and depths instead of calling itself, so deeply
 * nested input cannot exhaust the call stack.
 */
#include "foundation/json_depth.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace br {

int JsonDepth(const nlohmann::json& value, int limit) {
    int deepest = 0;
    std::vector<std::pair<const nlohmann::json*, int>> pending{{&value, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, depth);
        // With a limit of 16, the first node found at depth 17 ends the walk and 17 is returned,
        // which is enough for a caller to refuse the value.
        if (depth > limit) break;
        if (node->is_structured())
            for (const nlohmann::json& child : *node)
                pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace br
