#pragma once
// Stages: "maps/" + song id, one for every stage description. A stage root holds `MapData` and
// `AnimationTool`, the backdrop's layers and the stage objects (each following the camera by its
// parallax), and the girlfriend, opponent and player on their foot points, with the stage's note
// skin. The song's charts come from the built-in "Level/" texts unless the description names its
// own; its clips are left empty so that the song player loads the song's audio files, unless the
// description names its own tracks. Main thread only.
#include <filesystem>
#include <string_view>

#include "battle/content/character_description.hpp"
#include "battle/content/stage_description.hpp"

namespace br::content {

// Registers the stage of every description whose characters and note skin are known, under
// namePrefix + song id; the others are left out with an error line. Call after the note skins are
// registered.
void RegisterStages(const StageDescriptions& stages, const CharacterDescriptions& characters,
                    std::string_view namePrefix = "maps/");

// Registers the stages of a content pack unpacked at `packRoot` (an asset root while the pack is
// loaded) under their bare song ids, the names the battle looks for a downloaded song's stage by.
void RegisterPackStages(const std::filesystem::path& packRoot);

}  // namespace br::content
