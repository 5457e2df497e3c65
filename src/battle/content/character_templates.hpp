#pragma once
// Characters: "chars/" + character id, one for every character description, a root that stands
// on its feet (the art's frames are pivoted at the bottom centre) with its sprite, its animator
// over the description's controller and `Character` with the idle and hold clips, the health-bar
// icons, the foot point and the camera focus point. "chars/default-bf", "chars/default-gf" and
// "chars/default-op" are the default player, girlfriend and opponent. Main thread only.
#include <vector>

#include "battle/content/character_description.hpp"
#include "engine/core/resources.hpp"

namespace eng {
class SceneObject;
}

namespace br::content {

// What building the described character loads: its sheet, icons and controller.
std::vector<eng::AssetRef> CharacterAssets(const CharacterDescription& description);

// Fills root with the described character.
void BuildCharacter(eng::SceneObject& root, const CharacterDescription& description);

// Registers a template for every description and the three defaults.
void RegisterCharacters(const CharacterDescriptions& descriptions);

}  // namespace br::content
