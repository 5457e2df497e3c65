#pragma once
// The settings panel, and the one owner of the player's five settings, kept in the preference
// store and read afresh at every use: the note delay (the player's own audio offset, in
// milliseconds, steps of 50, unbounded), background music, sound effects, vibration and whether
// the opponent's notes are shown. Each change takes effect at once: music and effects through the
// sound manager, vibration through the haptics switch; the battle reads the delay and the
// opponent-note switch when it spawns notes. Main thread only.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng::ui {
class Text;
}

namespace br {

class SettingController : public eng::Component {
public:
    static constexpr const char* kTimeNoteDelayKey = "timeNoteDelay";
    static constexpr const char* kBgMusicKey = "isBgMusicOn";
    static constexpr const char* kSfxKey = "isSfxOn";
    static constexpr const char* kVibrationKey = "isVibration";
    static constexpr const char* kDisplayOpNoteKey = "isDisplayOpNote";
    static constexpr float kDelayStep = 50.0f;

    // The stored settings. The switches are stored as 1 or 0 and read as on above 0.
    static float timeNoteDelay();
    static void SetTimeNoteDelay(float milliseconds);
    static bool isBgMusicOn();
    static void SetBgMusicOn(bool on);
    static bool isSfxOn();
    static void SetSfxOn(bool on);
    static bool isVibration();
    static void SetVibration(bool on);
    static bool isDisplayOpNote();
    static void SetDisplayOpNote(bool on);

    // The haptics switch follows the stored vibration setting.
    static void ApplySetting();

    // The panel's labels.
    eng::Ref<eng::ui::Text> txtOpponentNote;
    eng::Ref<eng::ui::Text> txtVibration;
    eng::Ref<eng::ui::Text> txtSfx;
    eng::Ref<eng::ui::Text> txtBGMusic;
    eng::Ref<eng::ui::Text> txtDelayTime;

    void Start() override;
    void OnBgMusicClick();
    void OnSfxClick();
    void OnVibrationClick();
    void OnDisPlayOpNoteClick();
    void OnAddDelayTime();
    void OnMinusDelayTime();
    void Refresh();

    // "BG MUSIC : <color=#FBAF5E>ON</color>" and the like; "-50ms" for the delay.
    static std::string SwitchLabel(const char* prefix, bool on);
    static std::string DelayLabel(float milliseconds);
};

}  // namespace br
