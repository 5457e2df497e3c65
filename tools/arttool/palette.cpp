/*
 * Builds a table of named colours from a JSON object and answers lookups against it. Load parses
 * and checks the values up front, so Find can hand back a finished colour.
 */
#include "palette.hpp"

#include <fmt/format.h>

#include "songtool/json_file.hpp"

namespace arttool {

Palette Palette::Load(const std::filesystem::path& path) {
    return songtool::ReadJsonFile(path, [](const nlohmann::json& root) {
        if (!root.is_object()) throw songtool::DescriptionError("the palette must be an object");
        Palette palette;
        for (const auto& [name, value] : root.items()) {
            const std::optional<Colour> colour =
                value.is_string() ? ParseHexColour(value.get<std::string>()) : std::nullopt;
            // A value that is not a string and a string that does not parse both arrive here as
            // nullopt, so one check rejects both.
            if (!colour) {
                throw songtool::DescriptionError(
                    fmt::format("{}: expected a colour \"#rrggbb\" or \"#rrggbbaa\"", name));
            }
            palette.colours_.emplace(name, *colour);
        }
        return palette;
    });
}

std::optional<Colour> Palette::Find(std::string_view text) const {
    if (text.starts_with('#')) return ParseHexColour(text);
    const auto found = colours_.find(text);
    if (found == colours_.end()) return std::nullopt;
    return found->second;
}

}  // namespace arttool
