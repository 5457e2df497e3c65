#pragma once
// Characters: "chars/" + character id, a root that stands on its feet (the art's frames are pivoted
// at the bottom centre) with its sprite, its animator over the art's controller and `Character`
// with the idle and hold clips, the health-bar icons and a camera focus point at its chest.
// Main thread only.
#include <string_view>

namespace eng {
class SceneObject;
}

namespace br::content {

// Which side a character template is made for.
enum class CharacterSide { Player, Other };

// Fills root with the character drawn by the art id ("rico", "lumi", "kestrel").
void BuildCharacter(eng::SceneObject& root, std::string_view artId, CharacterSide side);

// Registers "chars/default-bf", "chars/default-gf" and "chars/default-op".
void RegisterCharacters();

}  // namespace br::content
