/*
 * Keeps the player's settings in the preferences and shows them on the settings labels. The static
 * accessors read and write the stored values directly, with no copy held here. Each click handler
 * stores the new value, passes it on to the sound or haptics service where there is one, and calls
 * Refresh to rewrite the labels.
 */
#include "screens/setting_controller.hpp"

#include <fmt/format.h>

#include "engine/ui/text.hpp"
#include "foundation/audio_manager2.hpp"
#include "foundation/number_text.hpp"
#include "platform/haptics/haptics_service.hpp"
#include "platform/preferences.hpp"

namespace br {
namespace {

bool ReadSwitch(const char* key) {
    // A switch that has never been stored reads as 1, so every switch starts on.
    return plat::Prefs().GetInt(key, 1) > 0;
}

void WriteSwitch(const char* key, bool on) {
    plat::Prefs().SetInt(key, on ? 1 : 0);
}

void SetLabel(const eng::Ref<eng::ui::Text>& label, const std::string& text) {
    // A label that is not set is skipped, so a panel may leave some out.
    if (label) label->SetText(text);
}

}  // namespace

float SettingController::timeNoteDelay() {
    return plat::Prefs().GetFloat(kTimeNoteDelayKey, 0.0f);
}
void SettingController::SetTimeNoteDelay(float milliseconds) {
    plat::Prefs().SetFloat(kTimeNoteDelayKey, milliseconds);
}
bool SettingController::isBgMusicOn() {
    return ReadSwitch(kBgMusicKey);
}
void SettingController::SetBgMusicOn(bool on) {
    WriteSwitch(kBgMusicKey, on);
}
bool SettingController::isSfxOn() {
    return ReadSwitch(kSfxKey);
}
void SettingController::SetSfxOn(bool on) {
    WriteSwitch(kSfxKey, on);
}
bool SettingController::isVibration() {
    return ReadSwitch(kVibrationKey);
}
void SettingController::SetVibration(bool on) {
    WriteSwitch(kVibrationKey, on);
}
bool SettingController::isDisplayOpNote() {
    return ReadSwitch(kDisplayOpNoteKey);
}
void SettingController::SetDisplayOpNote(bool on) {
    WriteSwitch(kDisplayOpNoteKey, on);
}

void SettingController::ApplySetting() {
    // Of the stored settings only vibration is applied here; the sound switches are passed on by
    // their click handlers.
    plat::Haptics().SetEnabled(isVibration());
}

void SettingController::Start() {
    Refresh();
}

void SettingController::OnBgMusicClick() {
    SetBgMusicOn(!isBgMusicOn());
    // The new state is stored before it is read back for the audio manager. Without a manager the
    // choice is still kept.
    if (AudioManager2* sounds = AudioManager2::Instance()) sounds->MusicOn(isBgMusicOn());
    Refresh();
}

void SettingController::OnSfxClick() {
    SetSfxOn(!isSfxOn());
    if (AudioManager2* sounds = AudioManager2::Instance()) sounds->EffectOn(isSfxOn());
    Refresh();
}

void SettingController::OnVibrationClick() {
    SetVibration(!isVibration());
    plat::Haptics().SetEnabled(isVibration());
    Refresh();
}

void SettingController::OnDisPlayOpNoteClick() {
    SetDisplayOpNote(!isDisplayOpNote());
    Refresh();
}

void SettingController::OnAddDelayTime() {
    // Steps from the stored value, with no limit in either direction; the minus button can take
    // the delay below zero.
    SetTimeNoteDelay(timeNoteDelay() + kDelayStep);
    Refresh();
}

void SettingController::OnMinusDelayTime() {
    SetTimeNoteDelay(timeNoteDelay() - kDelayStep);
    Refresh();
}

void SettingController::Refresh() {
    SetLabel(txtOpponentNote, SwitchLabel("OPPONENT NOTE : <color=#FBAF5E>", isDisplayOpNote()));
    SetLabel(txtVibration, SwitchLabel("VIBRATION : <color=#FBAF5E>", isVibration()));
    SetLabel(txtSfx, SwitchLabel("SOUND EFFECT : <color=#FBAF5E>", isSfxOn()));
    SetLabel(txtBGMusic, SwitchLabel("BG MUSIC : <color=#FBAF5E>", isBgMusicOn()));
    SetLabel(txtDelayTime, DelayLabel(timeNoteDelay()));
}

std::string SettingController::SwitchLabel(const char* prefix, bool on) {
    // The prefix ends with an opening colour tag, which is closed here, so only the word ON or OFF
    // is coloured.
    return fmt::format("{}{}</color>", prefix, on ? "ON" : "OFF");
}

std::string SettingController::DelayLabel(float milliseconds) {
    return FormatInvariantFloat(milliseconds) + "ms";
}

}  // namespace br
