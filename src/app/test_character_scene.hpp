#pragma once
// The character-test scene of development runs ("TestCharacter"): one character alone, centred on
// a plain backdrop, played from the keyboard by the character-test tool, with the keys written at
// the bottom of the screen.
#include <string>

namespace eng {
class World;
}

namespace br {

inline constexpr const char* kTestCharacterScene = "TestCharacter";

// Registers the scene for the character `chars/` + id and makes the first scene enter it.
void RegisterTestCharacterScene(eng::World& world, std::string characterId);

}  // namespace br
