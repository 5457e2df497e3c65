#pragma once
// What the content's JSON descriptions share: finding every description of a kind under the asset
// roots, parsing one into its object, and the members written as points and colours. Problems go
// to the description's LoadProblems, one warning line each. Main thread only.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "foundation/json_object_reader.hpp"

namespace br::content {

// Calls `read` with the id and text of every `<folder>/<id><suffix>` under the asset roots, in id
// order; an id found under two roots is read from the first.
void ForEachDescription(
    std::string_view folder, std::string_view suffix,
    const std::function<void(const std::string& id, const std::string& text)>& read);
// The same under the given roots.
void ForEachDescription(
    const std::vector<std::filesystem::path>& roots, std::string_view folder,
    std::string_view suffix,
    const std::function<void(const std::string& id, const std::string& text)>& read);

// The text's top object, or none with a problem.
std::optional<nlohmann::json> ParseDescription(const std::string& text, LoadProblems& problems);

// A member written as `[x, y]`; false with a problem when it is missing or not two numbers.
bool ReadPoint(JsonObjectReader& reader, std::string_view name, eng::Vec2& field);
// A member written as `#rrggbb`; false with a problem when it is missing or malformed.
bool ReadColour(JsonObjectReader& reader, std::string_view name, eng::Color& field);

// Calls `read` with a reader for each element of the list (required unless `presence` says
// otherwise), then reports the element's unknown members; an element that is not an object is
// a problem.
template <class Read>
void ForEachObject(JsonObjectReader& r, std::string_view name, LoadProblems& problems, Read read,
                   Presence presence = Presence::Required) {
    const nlohmann::json* list = r.Array(name, presence);
    if (!list) return;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string where = fmt::format("{}[{}]", name, i);
        if (!(*list)[i].is_object()) {
            problems.Add(where, "not an object");
            continue;
        }
        JsonObjectReader reader((*list)[i], where, problems);
        read(reader);
        reader.ReportUnknownMembers();
    }
}

// A member written as a list of texts; false with a problem when it is not one.
bool ReadTexts(JsonObjectReader& reader, std::string_view name, std::vector<std::string>& field,
               Presence presence = Presence::Optional);

// Logs that the description at `source` was left out because of its problems; true when it has
// none.
bool Accepted(std::string_view source, const LoadProblems& problems);

}  // namespace br::content
