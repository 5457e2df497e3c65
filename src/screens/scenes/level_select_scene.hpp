#pragma once
// The free-play scene, "LevelSelect", built in code: the screen with its tab bar, search field,
// song list and back button, the unlocked-song popup, and the selection screen reached from it;
// and "CharacterSelect", the selection screen alone.
// The scene holds its own progress store, with the level controller's song list. Main thread
// only.

namespace eng {
class World;
}

namespace br {

inline constexpr const char* kLevelSelectScene = "LevelSelect";
inline constexpr const char* kCharacterSelectScene = "CharacterSelect";

void BuildLevelSelectScene(eng::World& world);
// The selection screen as a scene of its own; closing it goes back to mode select.
void BuildCharacterSelectScene(eng::World& world);

}  // namespace br
