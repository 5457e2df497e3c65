#pragma once
// The battle scene "Game", built by code: the main camera, the stage's background, the notes'
// container, the four lanes at the spawn line, the top and miss lines, the controller with its
// note, hit-effect and tap-area templates, the music controller with its song player, the HUD and
// health bar, and the scene's progress store. Main thread only.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/resources.hpp"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace br {

inline constexpr std::string_view kBattleSceneName = "Game";

// Lane x positions at the spawn line and its height, in world units before the camera fit.
inline constexpr float kLaneX[4] = {-2.1f, -0.7f, 0.7f, 2.1f};
inline constexpr float kSpawnLineY = 6.0f;
inline constexpr float kTopLineY = 5.0f;
inline constexpr float kMissLineY = -4.6f;

// What BuildBattleScene loads (the HUD's sheet), for a background load of the scene to bring
// first.
std::vector<eng::AssetRef> BattleSceneAssets();
// Builds the scene's objects into the world's active scene, then the extras when set.
void BuildBattleScene(eng::World& world);
// Objects the program adds to every battle it builds (the autoplay bot, an input script).
void SetBattleSceneExtras(std::function<void(eng::World&)> extras);

// A stage of two characters facing each other, for songs whose own stage art is not there: the
// opponent on the left, the player on the right.
void BuildPlainStage(eng::SceneObject& root);

// Registers BuildPlainStage as "maps/" + song id unless that stage exists.
void RegisterPlainStage(std::string_view songId);

}  // namespace br
