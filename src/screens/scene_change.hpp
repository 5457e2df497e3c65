#pragma once
// The pieces every menu's scene change is made of: the confirm sound, the loading overlay, the
// interstitial gate between menu screens and the loads themselves. A scene that is not built yet
// is refused with an error line, the overlay comes down and the player stays where they are.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.hpp"

namespace eng {
class Component;
}

namespace br::scene_change {

inline constexpr const char* kConfirmSound = "confirmMenu";
// Every overlay fade of the menus.
inline constexpr float kOverlayFade = 0.5f;
// The pause between a confirmed press and the load, in game time.
inline constexpr double kConfirmSeconds = 1.0;

// Plays an effect through the sound manager at the stored effects volume.
void PlaySound(std::string_view name);
void RaiseOverlay();
void LowerOverlay();
void ShowOverlayText(std::string_view text);

// The integer part of progress x 100 followed by "%": 0.374 gives "37%", 0.9 "90%".
std::string PercentText(float progress);

// True while the games-started counter is below minGamesBeforeInterstitial: the gate asks for no
// advert.
bool IsGateSkipped();
// The menus' interstitial gate: below the threshold the continuation runs at once; otherwise the
// advertising manager decides, and the continuation runs once, when no advert is shown or after
// the shown one closes. Nothing runs once `owner` is gone.
void PassInterstitialGate(eng::Component& owner, std::function<void()> continuation);

// Replaces the current scene at the end of the frame; false (logged, overlay lowered) when the
// scene is not built.
bool LoadSceneNow(std::string_view name);

}  // namespace br::scene_change
