/*
 * Keeps a copy of the chosen stage template and, in the next update, starts a free-play game with
 * the song the stage is named after and loads the battle scene. Choosing a stage clears the
 * started flag, so each successful choice starts a game again.
 */
#include "battle/test_map.hpp"

#include <string>

#include "battle/battle_scene.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "foundation/level_controller.hpp"

namespace br {

const eng::Template* TestMap::GetStage() {
    const TestMap* tool = Existing();
    // Points into the tool's own copy, so a later SetStage changes the template behind the
    // pointer.
    return tool && tool->mapData ? &*tool->mapData : nullptr;
}

bool TestMap::SetStage(std::string_view id) {
    const eng::Template* stage = eng::TemplateLibrary::Find("maps/" + std::string(id));
    if (!stage) {
        eng::Log::Error("Stage test :: no stage maps/{}", id);
        return false;
    }
    mapData = *stage;
    started_ = false;
    return true;
}

void TestMap::Update() {
    if (started_ || !mapData) return;
    // Set before the steps that can fail, so a missing level controller is logged once and not
    // each frame.
    started_ = true;
    // The template's object is named after its song: "maps/rooftop_static" plays rooftop_static.
    const std::string& name = mapData->Name();
    // For a name without a slash, npos + 1 wraps round to 0 and the whole name is kept.
    const std::string songId = name.substr(name.find_last_of('/') + 1);
    LevelController* levels = LevelController::ins.Get();
    if (!levels) {
        eng::Log::Error("Stage test :: no level controller to play {} with", songId);
        return;
    }
    levels->StartGame(PlayMode::FreePlay, songId, false);
    GetWorld().LoadScene(kBattleSceneName);
}

}  // namespace br
