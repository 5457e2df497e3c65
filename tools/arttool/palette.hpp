#pragma once
// The art set's shared palette: named colours (tools/art/palette.json) that every description
// may use instead of writing a hex colour, so the characters, skins and stages agree.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "colour.hpp"

namespace arttool {

class Palette {
public:
    Palette() = default;
    // Throws songtool::DescriptionError naming the file and the entry at fault.
    static Palette Load(const std::filesystem::path& path);

    // A "#rrggbb" / "#rrggbbaa" text or the name of a palette colour.
    std::optional<Colour> Find(std::string_view text) const;

private:
    std::map<std::string, Colour, std::less<>> colours_;
};

}  // namespace arttool
