#pragma once
// The game's own scenes in a test world over the silent mixer, with its tweens: a fresh data
// folder, preferences, console and recording analytics, the tuning restored after, and resources
// read from the source and the build's assets with the song list's loader, as the program reads
// them.
#include <filesystem>
#include <vector>

#include "app/game_app.hpp"
#include "engine/core/resources.hpp"
#include "engine/tween/tween_manager.hpp"
#include "foundation/progress_world.hpp"
#include "foundation/song_data_loader.hpp"
#include "support/audio_world.hpp"

namespace br::testing {

class GameScenesWorld {
public:
    GameScenesWorld() : roots_(eng::Resources::Roots()) {
        eng::Resources::SetRoots({BR_SOURCE_ASSETS_DIR, BR_BUILD_ASSETS_DIR});
        RegisterSongDataLoader();
        RegisterScenes(sound.World());
    }
    ~GameScenesWorld() {
        eng::Resources::SetRoots(roots_);
        eng::Resources::ClearCache();
    }
    GameScenesWorld(const GameScenesWorld&) = delete;
    GameScenesWorld& operator=(const GameScenesWorld&) = delete;

    plat::TemporaryDataFolder folder;
    MemoryPrefsScope prefs;
    ConsoleScope console;
    AnalyticsScope analytics;
    TuningRestore tuning;
    AudioWorld sound;
    eng::TweenManager tweens{sound.World()};

private:
    std::vector<std::filesystem::path> roots_;
};

}  // namespace br::testing
