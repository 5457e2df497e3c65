/*
 * Takes a menu screen from a confirmed press to the next scene. LoadScene runs the chain:
 * ConfirmedChange waits and hands its continuation to the gate, which starts LoadSceneAsyncCor.
 * EnterGameCor has its own wait and prepares the level controller before joining at the gate
 * through LoadGameScene. Components fetched through static instances are read again after a wait,
 * since they may disappear while the routine sleeps.
 */
#include "screens/scene_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/song.hpp"
#include "screens/scene_change.hpp"
#include "screens/toast_manager.hpp"
#include "services/asset_delivery_download.hpp"

namespace br {

void SceneController::LoadScene(std::string sceneName) {
    StartRoutine(EnterSceneCor(std::move(sceneName)));
}

// Not a coroutine itself: it returns ConfirmedChange's routine. The lambda copies the name because
// it runs long after this call has returned.
eng::Routine SceneController::EnterSceneCor(std::string sceneName) {
    return ConfirmedChange(isLoadingScene,
                           [this, sceneName] { StartRoutine(LoadSceneAsyncCor(sceneName)); });
}

// The routine keeps `guard` by reference across the wait, so it must be a field that lives as long
// as the screen, not a local. It is set before the wait, so a second press during that second ends
// silently.
eng::Routine SceneController::ConfirmedChange(bool& guard, std::function<void()> load) {
    if (guard) co_return;
    scene_change::PlaySound(scene_change::kConfirmSound);
    scene_change::RaiseOverlay();
    guard = true;
    co_await eng::WaitForSeconds{scene_change::kConfirmSeconds};
    scene_change::PassInterstitialGate(*this, std::move(load));
}

eng::Routine SceneController::LoadSceneAsyncCor(std::string sceneName) {
    eng::World& world = GetWorld();
    if (!world.HasScene(sceneName)) {
        scene_change::LoadSceneNow(sceneName);  // refused: logged, overlay lowered
        co_return;
    }
    const std::shared_ptr<eng::SceneLoadOperation> load = world.LoadSceneAsync(sceneName);
    while (load && !load->IsDone()) {
        scene_change::ShowOverlayText(scene_change::PercentText(load->Progress()));
        co_await eng::NextFrame{};
    }
}

void SceneController::LoadGameScene() {
    StartRoutine(LoadSceneAsyncCor(kGameScene));
}

eng::Routine SceneController::EnterGameCor(std::shared_ptr<Song> song, PlayMode mod,
                                           Difficulty mode, bool isTryWeek,
                                           std::function<void()> onPackFailed) {
    co_await eng::WaitForSeconds{scene_change::kConfirmSeconds};
    LevelController* levels = LevelController::ins.Get();
    if (!levels) {
        eng::Log::Error("Scene :: no level controller to start the game with");
        scene_change::LowerOverlay();
        if (onPackFailed) onPackFailed();
        co_return;
    }
    levels->gameDifficultMode = mode;
    if (song && !song->isIncludeInBuild) {
        eng::Log::Info("This song is load from server");
        AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
        if (packs) packs->LoadPack(*song, {}, {});
        // A missing downloader ends the loop too and falls into the failure branch below, as does
        // a finished one with an empty weekId.
        while ((packs = AssetDeliveryDownload::Instance()) && !packs->isDone) {
            co_await eng::NextFixedStep{};
            if ((packs = AssetDeliveryDownload::Instance()))
                scene_change::ShowOverlayText(packs->statusText);
        }
        if (!packs || packs->weekId.empty()) {
            if (ToastManager* toasts = ToastManager::Instance())
                toasts->showToast(kPackFailedToast);
            scene_change::LowerOverlay();
            if (onPackFailed) onPackFailed();
            co_return;
        }
    }
    // Re-read: the wait for the pack may have outlived the run's level controller.
    if (!(levels = LevelController::ins.Get())) co_return;
    // The game is set up before the gate, so the state is in place when the scene loads.
    levels->StartGame(mod, "", isTryWeek);
    scene_change::PassInterstitialGate(*this, [this] { LoadGameScene(); });
}

}  // namespace br
