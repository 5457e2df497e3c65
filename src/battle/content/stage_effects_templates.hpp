#pragma once
// The stage effects of a stage description, built onto a stage template once its sprites and
// characters stand: timed triggers, pulses, swings and contacts of its sprites, note events and
// the trigger chart, the medley loader, the letter game and the video backdrop. Main thread only.
#include <vector>

#include "battle/content/stage_description.hpp"
#include "engine/core/resources.hpp"

namespace eng {
class SceneObject;
}

namespace br {
class MapData;
}

namespace br::content {

void BuildStageEffects(eng::SceneObject& root, MapData& data, const StageDescription& d);
// What BuildStageEffects loads (dialogue art, sounds, the trigger chart), for loading it first.
std::vector<eng::AssetRef> StageEffectsAssets(const StageDescription& d);

}  // namespace br::content
