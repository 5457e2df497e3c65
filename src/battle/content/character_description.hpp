#pragma once
// Character descriptions: `chars/<id>.character.json` under the asset roots (docs/formats.md),
// read into what a character template is built from. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace br::content {

struct CharacterDescription {
    std::string name;
    std::string role;  // "player", "girlfriend" or "opponent"
    std::string sheet;
    std::string controller;
    std::string iconAtlas;
    std::string iconNormal;
    std::string iconLosing;
    eng::Color healthBarColour;
    float pixelsPerUnit = 0.0f;
    eng::Vec2 frameSize;
    eng::Vec2 footOffset;
    eng::Vec2 centreOffset;
    bool isBoyfriendPrefab = false;
    float characterSelectionScale = 1.0f;
    eng::Color missColour;
    float idleSpeedScale = 1.0f;
    float offsetShowCam = 1.0f;
    std::string idleClip;
    std::vector<std::string> singLongClips;
};

using CharacterDescriptions = std::map<std::string, CharacterDescription, std::less<>>;

// The description in the text, or none: every problem is a warning line naming `source`, and a
// description with any is left out with an error line.
std::optional<CharacterDescription> ReadCharacterDescription(std::string_view source,
                                                             const std::string& text);
// Every character description under the asset roots that reads without problems, by id.
CharacterDescriptions LoadCharacterDescriptions();

}  // namespace br::content
