#pragma once
// The menu scenes, built in code: "Main" (the opening card), "Home" (the title screen),
// "ModeSelect" and "WeekSelect" (mode select; the second opens on its story-week panel), and
// "LevelSelect" (free play with the selection screens) and "CharacterSelect" (those alone).
// Main thread only.
namespace eng {
class World;
}

namespace br {

void RegisterMenuScenes(eng::World& world);

}  // namespace br
