#pragma once
// Stages: "maps/" + song id. A stage root holds `MapData` and `AnimationTool`, the backdrop's
// layers, the girlfriend on her speaker and the opponent and player facing each other on the
// floor. The song's charts come from the built-in "Level/" texts; its clips are left empty so that
// the song player loads the song's audio files. Main thread only.

namespace br::content {

// Registers the stage of every song that has built-in art ("maps/rooftop_static").
void RegisterStages();

}  // namespace br::content
