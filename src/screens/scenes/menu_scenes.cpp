/*
 * Ties the name of each menu scene to the function that builds it, two of them through constants,
 * so that callers loading by the same constant reach the same builder.
 */
#include "screens/scenes/menu_scenes.hpp"

#include "engine/core/world.hpp"
#include "screens/scenes/level_select_scene.hpp"
#include "screens/scenes/menu_scene_builders.hpp"

namespace br {

void RegisterMenuScenes(eng::World& world) {
    world.RegisterScene("Main", {BuildMainScene, {}});
    world.RegisterScene("Home", {BuildHomeScene, {}});
    world.RegisterScene("ModeSelect", {BuildModeSelectScene, {}});
    world.RegisterScene("WeekSelect", {BuildWeekSelectScene, {}});
    world.RegisterScene(kLevelSelectScene, {BuildLevelSelectScene, {}});
    world.RegisterScene(kCharacterSelectScene, {BuildCharacterSelectScene, {}});
}

}  // namespace br
