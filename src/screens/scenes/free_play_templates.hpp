#pragma once
// The pieces of the free-play scene ("LevelSelect"), built in code: the song row and notice row
// templates of the list, and the selection screen with its six panels (player, opponent,
// girlfriend, note skin, stage, weapon). Main thread only.
#include "engine/core/math.hpp"
#include "engine/core/template.hpp"

namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace br {
class SelectionScreen;
}

namespace br::free_play {

// Their look.
inline constexpr eng::Color kLockedCard{0.16f, 0.15f, 0.24f, 0.96f};
inline constexpr eng::Color kUnlockedCard{0.27f, 0.19f, 0.47f, 0.96f};
inline constexpr eng::Color kStripe{0.37f, 0.88f, 0.72f, 1};
inline constexpr eng::Color kDimText{0.8f, 0.78f, 0.9f, 1};
inline constexpr eng::Color kSlot{0, 0, 0, 0.35f};

// A song row: a SongUI with every reference set.
eng::Template SongRowTemplate();
// The row that explains how the next songs unlock.
eng::Template NoticeRowTemplate();

// The selection screen, hidden; `freePlay` is the screen it hides while it is open.
SelectionScreen& BuildSelectionScreen(eng::World& world, eng::SceneObject& freePlay);

}  // namespace br::free_play
