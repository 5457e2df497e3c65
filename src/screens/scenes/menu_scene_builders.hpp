#pragma once
// The builders of the menu scenes, each registered by RegisterMenuScenes. Main thread only.
namespace eng {
class World;
}

namespace br {

void BuildMainScene(eng::World& world);
void BuildHomeScene(eng::World& world);
void BuildModeSelectScene(eng::World& world);
void BuildWeekSelectScene(eng::World& world);

}  // namespace br
