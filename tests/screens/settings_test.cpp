// The settings panel: its labels on a fresh install, each switch taking effect at once, the note
// delay's steps, the choices surviving a restart of the game, the difficulty picker's wrap, and
// the note delay moving when notes reach the tap line by exactly its milliseconds.
#include <gtest/gtest.h>

#include "../battle/battle_harness.hpp"
#include "battle/box_base.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "foundation/audio_manager2.hpp"
#include "menu_world.hpp"
#include "platform/haptics/haptics_service.hpp"
#include "platform/sqlite_preferences.hpp"
#include "screens/scenes/menu_scenes.hpp"
#include "screens/select_mode.hpp"
#include "screens/setting_controller.hpp"

namespace br {
namespace {

using testing::MenuWorld;

// Only the state word is coloured; the prefix stays outside the tag and must carry its own
// trailing space.
std::string On(const char* prefix) {
    return std::string(prefix) + "<color=#FBAF5E>ON</color>";
}
std::string Off(const char* prefix) {
    return std::string(prefix) + "<color=#FBAF5E>OFF</color>";
}

// The title screen with its settings panel open.
SettingController& OpenSettings(MenuWorld& w) {
    // The scenes must be registered before Home can be loaded, and Home needs its frames before
    // its button can be clicked. The panel returned belongs to the world, so the reference is good
    // only while that world and its scene last.
    RegisterMenuScenes(w.World());
    w.World().LoadScene("Home");
    w.Frames(2);
    w.Click("BtnSettings");
    w.Frame();
    return *w.World().FindObjectOfType<SettingController>();
}

TEST(Settings, AFreshInstallShowsEverySwitchOnAndNoDelay) {
    MenuWorld w;
    SettingController& panel = OpenSettings(w);
    EXPECT_EQ(panel.txtOpponentNote->GetText(), On("OPPONENT NOTE : "));
    EXPECT_EQ(panel.txtVibration->GetText(), On("VIBRATION : "));
    EXPECT_EQ(panel.txtSfx->GetText(), On("SOUND EFFECT : "));
    EXPECT_EQ(panel.txtBGMusic->GetText(), On("BG MUSIC : "));
    EXPECT_EQ(panel.txtDelayTime->GetText(), "0ms");
}

TEST(Settings, EachSwitchTakesEffectAtOnce) {
    MenuWorld w;
    // Installed before the panel opens, so that the vibration switch acts on the recording
    // service.
    plat::ScopedInstall<plat::RecordingHaptics> haptics{plat::InstallHaptics};
    SettingController& panel = OpenSettings(w);
    w.Click("BgMusic");
    EXPECT_EQ(panel.txtBGMusic->GetText(), Off("BG MUSIC : "));
    EXPECT_EQ(AudioManager2::Instance()->GetMusicVolume(), 0.0f);
    w.Click("Sfx");
    EXPECT_EQ(AudioManager2::Instance()->GetSfxVolume(), 0.0f);
    w.Click("Vibration");
    EXPECT_FALSE(plat::Haptics().IsEnabled());
    w.Click("OpponentNote");
    EXPECT_FALSE(SettingController::isDisplayOpNote());
    // The fallback is the opposite of the value expected, so a key that was never written fails
    // the check instead of passing by default.
    EXPECT_EQ(w.prefs.Prefs().GetInt("isDisplayOpNote", 1), 0);
    w.Click("BgMusic");
    // Switching back on restores the default volume, not merely something above zero.
    EXPECT_EQ(AudioManager2::Instance()->GetMusicVolume(), AudioManager2::DEFAULT_MUSIC_VALUE);
    EXPECT_EQ(w.prefs.Prefs().GetInt("isBgMusicOn", 0), 1);
}

TEST(Settings, TheDelayMovesInStepsOfFiftyWithNoBound) {
    MenuWorld w;
    SettingController& panel = OpenSettings(w);
    for (int i = 0; i < 3; ++i)
        w.Click("BtnMinusDelay");
    EXPECT_EQ(panel.txtDelayTime->GetText(), "-150ms");
    EXPECT_EQ(w.prefs.Prefs().GetFloat("timeNoteDelay", 0), -150.0f);
    // Fifty steps up from -150 are 2500 ms, hence 2350. The handler is called directly, without
    // going through clicks.
    for (int i = 0; i < 50; ++i)
        panel.OnAddDelayTime();
    EXPECT_EQ(panel.txtDelayTime->GetText(), "2350ms");
}

TEST(Settings, ChoicesSurviveARestartOfTheGame) {
    plat::TemporaryDataFolder folder;
    // One run of the game: a new world over preferences kept in the shared folder. The folder is
    // declared outside, so the second run opens what the first one saved.
    const auto run = [&](const std::function<void(MenuWorld&, SettingController&)>& play) {
        MenuWorld w;
        auto previous = plat::InstallPrefs(plat::SqlitePreferences::Open(folder.Folder()));
        {
            SettingController& panel = OpenSettings(w);
            play(w, panel);
        }
        // Must come before the swap below, while the stored preferences are still the installed
        // ones. The earlier preferences go back in before the world is destroyed.
        plat::Prefs().Save();  // the normal quit
        plat::InstallPrefs(std::move(previous));
    };
    run([](MenuWorld& w, SettingController&) {
        w.Click("BgMusic");
        w.Click("Vibration");
        w.Click("BtnMinusDelay");
    });
    run([](MenuWorld&, SettingController& panel) {
        EXPECT_EQ(panel.txtBGMusic->GetText(), Off("BG MUSIC : "));
        EXPECT_EQ(panel.txtVibration->GetText(), Off("VIBRATION : "));
        EXPECT_EQ(panel.txtSfx->GetText(), On("SOUND EFFECT : "));
        EXPECT_EQ(panel.txtDelayTime->GetText(), "-50ms");
        EXPECT_EQ(AudioManager2::Instance()->GetMusicVolume(), 0.0f) << "the music stays off";
    });
}

TEST(DifficultyPicker, WrapsBothWaysAndAsksForAnInterstitialEachTime) {
    MenuWorld w;
    RegisterMenuScenes(w.World());
    // Set before the scene loads, because the picker takes its starting value from it.
    w.levels->gameDifficultMode = Difficulty::hard;
    w.World().LoadScene("ModeSelect");
    w.Frames(2);
    SelectMode& picker = *w.World().FindObjectOfType<SelectMode>();
    EXPECT_EQ(picker.currentDifficultMode, Difficulty::hard) << "it starts from the game's";
    EXPECT_TRUE(w.Shown("HARD"));
    w.Click("BtnNextMode");
    EXPECT_EQ(picker.currentDifficultMode, Difficulty::easy);
    EXPECT_TRUE(w.Shown("EASY"));
    EXPECT_FALSE(w.Shown("HARD"));
    w.Click("BtnPrevMode");
    // The order is easy, normal, hard. Next went from hard round to easy, so the first step back
    // wraps to hard and the second reaches normal.
    w.Click("BtnPrevMode");
    EXPECT_EQ(picker.currentDifficultMode, Difficulty::normal);
    EXPECT_GE(w.mobileAds->LoadCount(plat::AdFormat::Interstitial), 1);
}

// The y of the first note on the frame the music passes 2.5 s, with the delay raised by
// that many of the panel's steps.
float NoteHeightLate(int delaySteps) {
    // The note is due at 3 s, so at 2.5 s it is still falling and its height can be compared
    // between runs.
    test::BattleHarness battle(test::MakeChart({{3.0f, 1, true}}));
    // The delay is in place before the battle loads.
    for (int i = 0; i < delaySteps; ++i)
        SettingController::SetTimeNoteDelay(SettingController::timeNoteDelay() +
                                            SettingController::kDelayStep);
    battle.Load();
    EXPECT_TRUE(battle.StepUntil([&] { return battle.MusicTime() >= 2.5f; }));
    // The pool may hold empty or inactive entries, which are passed over; the chart has a single
    // note, so the first live one is it.
    for (const auto& note : battle.Controller().boxSquarePool.UsedObjects())
        if (note && note->ActiveInHierarchy()) return note->GetTransform().Position().y;
    ADD_FAILURE() << "no note by then";
    return 0;
}

TEST(NoteDelay, MovesTheNotesArrivalByExactlyItsMilliseconds) {
    // The fall speed is read from a battle of its own, which is gone before the two measured ones
    // start.
    const float speed = [] {
        test::BattleHarness battle(test::MakeChart({{3.0f, 1, true}}));
        battle.Load();
        battle.Step(2);
        return battle.Controller().boxSpeed;
    }();
    const float none = NoteHeightLate(0);
    // Three steps of 50 ms make the 150 ms, or 0.150 s, used below.
    const float later = NoteHeightLate(3);
    // Same frame, same music time: the delayed note stands 150 ms of fall higher.
    EXPECT_NEAR(later - none, speed * 0.150f, 1e-4f);
}

}  // namespace
}  // namespace br
