#pragma once
// Note-skin descriptions: `notes/<id>.skin.json` under the asset roots (docs/formats.md), read
// into what a note skin's templates are built from. Main thread only.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace br::content {

struct SkinLane {
    std::string lane;  // "left", "down", "up" or "right"
    std::string note;
    std::string hold;
    std::string holdEnd;
    std::string receptor;
    std::string receptorController;
};

struct SkinDescription {
    std::string name;
    std::string sheet;
    std::string icon;
    float pixelsPerUnit = 0.0f;
    std::array<SkinLane, 4> lanes;
};

using SkinDescriptions = std::map<std::string, SkinDescription, std::less<>>;

// The description in the text, or none: every problem is a warning line naming `source`, and a
// description with any is left out with an error line.
std::optional<SkinDescription> ReadSkinDescription(std::string_view source,
                                                   const std::string& text);
// Every note-skin description under the asset roots that reads without problems, by id.
SkinDescriptions LoadSkinDescriptions();

}  // namespace br::content
