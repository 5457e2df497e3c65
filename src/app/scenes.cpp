#include <memory>

#include "app/boot_loader.hpp"
#include "app/game_app.hpp"
#include "battle/battle_scene.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/template.hpp"
#include "foundation/debug_list.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/song_data.hpp"
#include "screens/loading_screen.hpp"
#include "screens/scenes/event_scene.hpp"
#include "screens/scenes/menu_scenes.hpp"
#include "screens/widget_templates.hpp"
#include "services/ads_manager.hpp"
#include "services/gs_rest_api.hpp"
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

void InstantiateTemplate(eng::World& world, const char* name) {
    if (const auto recipe = eng::Resources::Load<eng::Template>(name)) world.Instantiate(*recipe);
}

// The first scene makes the objects that live for the whole run, in the order they need each
// other (docs/architecture.md, "Start-up order"): the scene is built in one batch, so they wake
// in the order they are made here. The first progress store comes with the first scene that
// needs one (the battle or free play): every progress store counts a game started, and the
// title screen's first-launch route needs the count to be its own.
void BuildLoadingScene(eng::World& world) {
    world.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    // The backend's transport, before any house-banner slot asks for the list.
    world.CreateObject("GSRestAPI")->AddComponent<GSRestAPI>();

    auto* levels = world.CreateObject("LevelController")->AddComponent<LevelController>();
    levels->songData = LoadSongList(kSongList);
    levels->eventSongData = LoadSongList(kEventSongList);

    eng::SceneObject* debug = world.CreateObject("DebugList");
    debug->AddComponent<DebugList>();
    world.KeepAcrossSceneLoads(debug);

    // Both advert networks start now, so that the first adverts have loaded by the first song.
    world.CreateObject("AdsManager")->AddComponent<AdsManager>();

    // A song played straight from the command line enters its battle; otherwise the loading
    // screen loads "Main".
    if (BootLoader::start)
        world.CreateObject("BootLoader")->AddComponent<BootLoader>();
    else
        InstantiateTemplate(world, LoadingScreen::kTemplateName);
}

// The battle plays the level controller's current song; a song without stage art of its own
// plays on the plain stage.
void BuildGameScene(eng::World& world) {
    if (const LevelController* levels = LevelController::ins.Get())
        for (const auto& song : levels->listSong)
            if (song) RegisterPlainStage(song->id);
    BuildBattleScene(world);
}

// The event's scene is named by the event's id, which its song list holds.
void RegisterEventScene(eng::World& world) {
    const auto event = eng::Resources::Load<SongData>(kEventSongList);
    const std::string eventId = event ? event->eventData.eventId : std::string();
    if (eventId.empty()) return;
    // An id that names one of the game's own scenes would replace it.
    if (world.HasScene(eventId)) {
        eng::Log::Error("Event :: its id \"{}\" names another scene; the event has no screen",
                        eventId);
        return;
    }
    world.RegisterScene(eventId, {BuildEventScene, {}});
}

}  // namespace

void RegisterScenes(eng::World& world) {
    RegisterWidgetTemplates();
    world.RegisterScene(GameApp::kFirstScene, {BuildLoadingScene, {}});
    RegisterMenuScenes(world);
    world.RegisterScene(std::string(kBattleSceneName), {BuildGameScene, BattleSceneAssets()});
    RegisterEventScene(world);
}

}  // namespace br
