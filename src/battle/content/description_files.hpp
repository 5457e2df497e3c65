#pragma once
// What the content's JSON descriptions share: finding every description of a kind under the asset
// roots, parsing one into its object, and the members written as points and colours. Problems go
// to the description's LoadProblems, one warning line each. Main thread only.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"
#include "foundation/json_object_reader.hpp"

namespace br::content {

// Calls `read` with the id and text of every `<folder>/<id><suffix>` under the asset roots, in id
// order; an id found under two roots is read from the first.
void ForEachDescription(
    std::string_view folder, std::string_view suffix,
    const std::function<void(const std::string& id, const std::string& text)>& read);

// The text's top object, or none with a problem.
std::optional<nlohmann::json> ParseDescription(const std::string& text, LoadProblems& problems);

// A member written as `[x, y]`; false with a problem when it is missing or not two numbers.
bool ReadPoint(JsonObjectReader& reader, std::string_view name, eng::Vec2& field);
// A member written as `#rrggbb`; false with a problem when it is missing or malformed.
bool ReadColour(JsonObjectReader& reader, std::string_view name, eng::Color& field);

// Logs that the description at `source` was left out because of its problems; true when it has
// none.
bool Accepted(std::string_view source, const LoadProblems& problems);

}  // namespace br::content
