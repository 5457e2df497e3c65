#pragma once
// The stage-test tool: a stage set here replaces the song's stage in the next battle.
//
// Outline: the battle's question is here; the tool itself is still to come.
#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"

namespace br {

class TestMap {
public:
    // The stage to play instead of the song's, or null.
    static eng::SceneObject* GetStage() { return nullptr; }
};

}  // namespace br
