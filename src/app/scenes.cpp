#include "app/boot_loader.hpp"
#include "app/game_app.hpp"
#include "battle/battle_scene.hpp"
#include "engine/core/log.hpp"

namespace br {

void RegisterScenes(eng::World& world) {
    world.RegisterScene(
        GameApp::kFirstScene,
        {[](eng::World& w) { w.CreateObject("Loading")->AddComponent<BootLoader>(); }, {}});
    world.RegisterScene("Main", {[](eng::World&) { eng::Log::Info("Main :: loaded"); }, {}});
    world.RegisterScene(std::string(kBattleSceneName), {BuildBattleScene, {}});
}

}  // namespace br
