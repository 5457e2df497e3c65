#pragma once
// The nesting depth of a JSON value, counted without recursion: writing or copying a value
// recurses once per level, so texts from outside are measured before either. Any thread.
#include <nlohmann/json.hpp>

namespace br {

// 1 for a scalar, one more for each level of arrays and objects; counting stops once the depth
// is above `limit`, which is then what it returns at most plus one.
int JsonDepth(const nlohmann::json& value, int limit);

}  // namespace br
