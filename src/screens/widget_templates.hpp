#pragma once
// The templates of the shared widgets, made in code and registered in the template library under
// the names the game looks them up by: the loading overlays ("AlphaLoadingCanvas",
// "SceneLoadingCanvas"), the first scene's loading screen ("LoadingScreen"), the toast ("Toast")
// the exit popup ("ExitGamePopup") and the dialogue boxes (dialog_templates.hpp). Register once at
// start-up (again is harmless), before the first scene loads. Main thread only.
#include "engine/core/math.hpp"

namespace br {

void RegisterWidgetTemplates();
// Its parts: the loading overlays and screen, and the toast and exit popup.
void RegisterLoadingTemplates();
void RegisterMessageTemplates();

// Their look, for whoever needs to match it.
namespace widget_look {

inline constexpr eng::Color kInk{0x21 / 255.0f, 0x17 / 255.0f, 0x2e / 255.0f, 1};
inline constexpr eng::Color kPanel{0x2a / 255.0f, 0x20 / 255.0f, 0x46 / 255.0f, 0xee / 255.0f};
inline constexpr eng::Color kViolet{0x8c / 255.0f, 0x5c / 255.0f, 0xf0 / 255.0f, 1};
inline constexpr eng::Color kTrack{0x3b / 255.0f, 0x3f / 255.0f, 0x58 / 255.0f, 1};
inline constexpr eng::Color kMint{0x5f / 255.0f, 0xe0 / 255.0f, 0xb8 / 255.0f, 1};
inline constexpr eng::Color kBerry{0xe2 / 255.0f, 0x3e / 255.0f, 0x6b / 255.0f, 1};
inline constexpr eng::Color kDim{0, 0, 0, 0.6f};

// Canvas sorting orders: the overlays over every screen, the exit popup under them.
inline constexpr int kScreenOrder = 0;
inline constexpr int kExitPopupOrder = 900;
inline constexpr int kSceneLoadingOrder = 990;
inline constexpr int kAlphaLoadingOrder = 1000;

}  // namespace widget_look
}  // namespace br
