#pragma once
// A world for the progress tests: a temporary data folder, an in-memory preference store, a
// fresh debug console and recording analytics for the test's duration, the tuning table put back
// afterwards, and helpers that place a level controller and a progress store the way a scene
// does (fields set before the component wakes).
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/song_data.hpp"
#include "memory_prefs_scope.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/console/debug_console.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "tuning_restore.hpp"

namespace br::testing {

struct SongSpec {
    std::string id;
    int week = 1;
};

// A song list with the given ids and authored weeks, in that order; each singer is "Singer " +
// the authored week, so a week's title tells where it came from.
inline std::shared_ptr<SongData> MakeSongs(std::initializer_list<SongSpec> specs) {
    auto songs = std::make_shared<SongData>();
    for (const SongSpec& spec : specs) {
        songs->AddSong("Song " + spec.id, "", "Singer " + std::to_string(spec.week), spec.id);
        songs->listSong.back()->week = spec.week;
    }
    return songs;
}

class ConsoleScope {
public:
    ConsoleScope() : previous_(plat::InstallConsole(std::make_unique<plat::DebugConsole>())) {}
    ~ConsoleScope() { plat::InstallConsole(std::move(previous_)); }
    ConsoleScope(const ConsoleScope&) = delete;
    ConsoleScope& operator=(const ConsoleScope&) = delete;

private:
    std::unique_ptr<plat::DebugConsole> previous_;
};

class AnalyticsScope {
public:
    AnalyticsScope() {
        auto recording = std::make_unique<plat::RecordingAnalytics>();
        analytics_ = recording.get();
        previous_ = plat::InstallAnalytics(std::move(recording));
    }
    ~AnalyticsScope() { plat::InstallAnalytics(std::move(previous_)); }
    AnalyticsScope(const AnalyticsScope&) = delete;
    AnalyticsScope& operator=(const AnalyticsScope&) = delete;

    plat::RecordingAnalytics& Analytics() { return *analytics_; }

private:
    plat::RecordingAnalytics* analytics_;
    std::unique_ptr<plat::AnalyticsService> previous_;
};

// Adds a component to a new object with its scene fields set before it wakes.
template <class T, class Setup>
T* Place(eng::World& world, const char* name, Setup setup) {
    world.BeginBatch();
    T* component = world.CreateObject(name)->AddComponent<T>();
    setup(*component);
    world.EndBatch();
    return component;
}

class ProgressWorld {
public:
    LevelController* AddLevelController(std::shared_ptr<SongData> songs,
                                        std::shared_ptr<SongData> eventSongs = nullptr) {
        return Place<LevelController>(world, "LevelController", [&](LevelController& c) {
            c.songData = std::move(songs);
            c.eventSongData = std::move(eventSongs);
        });
    }

    GameStatic* AddProgressStore(std::shared_ptr<SongData> songs) {
        return Place<GameStatic>(world, "GameStatic",
                                 [&](GameStatic& s) { s.songData = std::move(songs); });
    }

    plat::TemporaryDataFolder folder;
    MemoryPrefsScope prefs;
    ConsoleScope console;
    AnalyticsScope analytics;
    TuningRestore tuning;
    eng::World world;
};

}  // namespace br::testing
