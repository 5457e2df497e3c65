/*
 * Holds the steps that screens share when they change scene: the sound, the loading overlay, the
 * interstitial gate and the load itself. The sound and overlay helpers do nothing when their
 * manager is missing.
 */
#include "screens/scene_change.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/game_config.hpp"
#include "foundation/play_counter.hpp"
#include "screens/alpha_loading.hpp"
#include "services/ads_manager.hpp"
#include "services/owned_callback.hpp"

namespace br::scene_change {

void PlaySound(std::string_view name) {
    if (AudioManager2* sounds = AudioManager2::Instance()) sounds->PlaySFX(name, {}, -1.0f);
}

void RaiseOverlay() {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(kOverlayFade);
}

void LowerOverlay() {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading(kOverlayFade);
}

void ShowOverlayText(std::string_view text) {
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->ShowCustomLoadingText(text);
}

std::string PercentText(float progress) {
    // A hair over the float's own error, so that a progress of 0.9 (stored as 0.8999999762)
    // shows 90.
    const double percent = std::floor(static_cast<double>(progress) * 100.0 + 1e-4);
    // Rounding down keeps 0.999 at 99%. A negative progress shows 0%, while one above 1 is not
    // capped: 1.5 gives 150%.
    return fmt::format("{}%", static_cast<long long>(std::max(percent, 0.0)));
}

bool IsGateSkipped() {
    // With a minimum of 3, play counts 0 to 2 skip the advert and a count of 3 meets it.
    return PlayCounter::GetNumberTimePlayGame() < GameConfig::minGamesBeforeInterstitial;
}

void PassInterstitialGate(eng::Component& owner, std::function<void()> continuation) {
    AdsManager* ads = AdsManager::ins.Get();
    if (IsGateSkipped() || !ads) {
        continuation();
        return;
    }
    ads->ShowAdsAndLoading(false,
                           WhileAlive(owner,
                                      [continuation](bool shown) {
                                          // When an advert was shown, going on is left to the
                                          // second callback, so this one does not run the
                                          // continuation too.
                                          if (!shown) continuation();
                                      }),
                           WhileAlive(owner, continuation));
}

bool LoadSceneNow(std::string_view name) {
    eng::World* world = eng::World::Current();
    if (!world) return false;
    // Asked before loading, so that a missing scene lowers the overlay and returns false, which
    // lets the caller make its screen usable again.
    if (!world->HasScene(name)) {
        eng::Log::Error("Scene :: \"{}\" is not part of the game yet; staying here", name);
        LowerOverlay();
        return false;
    }
    return world->LoadScene(name);
}

}  // namespace br::scene_change
