#pragma once
// Pieces that more than one menu scene shows: the settings panel with the button that opens it,
// and the story-week panel of mode select. Each panel is built hidden, over the whole screen,
// with a dimmed backdrop that takes every press while it is up. Main thread only.
#include "screens/ui_build.hpp"

namespace eng {
class SceneObject;
}

namespace br {

class ModeSelectController;
class WeekSelect;

// The settings panel (hidden) on the screen, and a button at `place` that shows it.
void AddSettings(eng::SceneObject& screen, const ui_build::Place& place);
// The week panel (hidden), its start and try buttons bound to the screen's controller.
WeekSelect& AddWeekPanel(eng::SceneObject& screen, ModeSelectController& controller);
// A dimmed full-screen layer that takes every press, hidden; panels stand on it.
eng::SceneObject& AddModalLayer(eng::SceneObject& screen, const char* name);

}  // namespace br
