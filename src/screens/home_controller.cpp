#include "screens/home_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/play_counter.hpp"
#include "screens/scene_change.hpp"
#include "screens/setting_controller.hpp"
#include "services/frc_updt.hpp"

namespace br {
namespace {

// The engine draws at one quality, the one the title reports.
constexpr const char* kQualityLevel = "Default";

}  // namespace

void AddForceUpdateCheck(eng::World& world) {
    world.CreateObject("FrcUpdt")->AddComponent<FrcUpdt>();
}

void HomeController::Start() {
    if (AudioManager2* sounds = AudioManager2::Instance()) sounds->PlayBGMusic(kMenuMusic);
    scene_change::LowerOverlay();
    PlayCounter::SetNumberTimePlayGame(PlayCounter::GetNumberTimePlayGame() + 1);
    SettingController::ApplySetting();
    eng::Log::Info("Quality setting {}", kQualityLevel);
    AddForceUpdateCheck(GetWorld());
}

void HomeController::EnterGame() {
    if (isEntering_) return;
    isEntering_ = true;
    scene_change::PlaySound(scene_change::kConfirmSound);
    scene_change::RaiseOverlay();
    StartRoutine(EnterGameCor());
}

eng::Routine HomeController::EnterGameCor() {
    co_await eng::WaitForSeconds{scene_change::kConfirmSeconds};
    // The level controller's current song and mode stand as they are: on the first launch, the
    // tutorial in story mode.
    const bool firstLaunch = PlayCounter::GetNumberTimePlayGame() == 1;
    if (!scene_change::LoadSceneNow(firstLaunch ? "Game" : "ModeSelect")) isEntering_ = false;
}

}  // namespace br
