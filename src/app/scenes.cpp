#include <memory>

#include "app/boot_loader.hpp"
#include "app/game_app.hpp"
#include "battle/battle_scene.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "foundation/debug_list.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/song_data.hpp"
#include "services/ads_manager.hpp"
#include "services/remote_config.hpp"

namespace br {
namespace {

constexpr const char* kSongList = "data/songs";
constexpr const char* kEventSongList = "data/event_songs";

std::shared_ptr<SongData> LoadSongList(const char* path) {
    auto songs = eng::Resources::Load<SongData>(path);
    if (!songs) eng::Log::Error("Song list :: {} is missing; playing without songs", path);
    return songs;
}

// Every scene that needs the progress store holds one, with the song list.
void AddProgressStore(eng::World& world, GameScreen screen) {
    auto* store = world.CreateObject("GameStatic")->AddComponent<GameStatic>();
    store->currentScreen = screen;
    store->songData = LoadSongList(kSongList);
}

// The first scene makes the objects that live for the whole run, in the order they need each
// other (docs/architecture.md, "Start-up order"): the scene is built in one batch, so they wake
// in the order they are made here. The first progress store comes with "Main".
void BuildLoadingScene(eng::World& world) {
    world.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();

    auto* levels = world.CreateObject("LevelController")->AddComponent<LevelController>();
    levels->songData = LoadSongList(kSongList);
    levels->eventSongData = LoadSongList(kEventSongList);

    eng::SceneObject* debug = world.CreateObject("DebugList");
    debug->AddComponent<DebugList>();
    world.KeepAcrossSceneLoads(debug);

    // Both advert networks start now, so that the first adverts have loaded by the first song.
    world.CreateObject("AdsManager")->AddComponent<AdsManager>();

    world.CreateObject("Loading")->AddComponent<BootLoader>();
}

void BuildMainScene(eng::World& world) {
    AddProgressStore(world, GameScreen::MAIN_MENU_SCREEN);
    eng::Log::Info("Main :: loaded");
}

}  // namespace

void RegisterScenes(eng::World& world) {
    world.RegisterScene(GameApp::kFirstScene, {BuildLoadingScene, {}});
    world.RegisterScene("Main", {BuildMainScene, {}});
    world.RegisterScene(std::string(kBattleSceneName), {BuildBattleScene, {}});
}

}  // namespace br
