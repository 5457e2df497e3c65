// The title and mode-select screens as a player uses them: the title's route on the first launch
// and later ones, a double press, the story start and its lock, the try of a locked week through
// a rewarded advert, free play, the event while the game does not have its screen yet, and the
// way back to the title.
#include <gtest/gtest.h>

#include "foundation/play_counter.hpp"
#include "menu_world.hpp"
#include "screens/mode_select_controller.hpp"
#include "screens/scene_change.hpp"
#include "screens/scenes/menu_scenes.hpp"
#include "screens/select_mode.hpp"
#include "screens/toast_holder.hpp"
#include "screens/week_select.hpp"

namespace br {
namespace {

using testing::MenuWorld;

// Runs the real menu scenes, with "Game" as a stub that only adds its name to w.loads. The default
// song list puts "a" and "b" in week 0 and "c" in week 1, and no advert fills unless a test turns
// that on.
class MenuScreens : public ::testing::Test {
protected:
    MenuScreens() {
        RegisterMenuScenes(w.World());
        w.AddStubScenes({"Game"});
    }
    void Open(const char* scene) {
        // The two frames let the new scene's components start before a test clicks or reads them.
        w.World().LoadScene(scene);
        w.Frames(2);
    }
    ModeSelectController& ModeSelect() {
        // Needs a scene with the mode-select screen to be active, as the result is dereferenced
        // unchecked. Looking it up on each call avoids keeping a screen that a scene load has
        // destroyed.
        return *w.World().FindObjectOfType<ModeSelectController>();
    }

    MenuWorld w;
};

TEST_F(MenuScreens, TheFirstLaunchGoesFromTheTitleIntoTheTutorialBattle) {
    Open("Home");
    // The fresh preferences hold no launches, so opening the title brings the count to 1, the
    // value that sends Play to the tutorial battle.
    EXPECT_EQ(PlayCounter::GetNumberTimePlayGame(), 1) << "the title counts the launch";
    w.Click("BtnPlay");
    w.RunFor(1.1);
    EXPECT_EQ(w.loads, std::vector<std::string>{"Game"});
    EXPECT_EQ(w.levels->gameMode, PlayMode::StoryMode);
    EXPECT_EQ(w.levels->currentSongId, 0) << "the first song of the first week";
}

TEST_F(MenuScreens, LaterLaunchesGoFromTheTitleToModeSelect) {
    // The title adds one before Play is pressed, so 1 is the boundary case: it becomes 2, the
    // first count that leads to mode select.
    for (const int before : {1, 2, 7}) {
        SCOPED_TRACE(before);
        PlayCounter::SetNumberTimePlayGame(before);
        Open("Home");
        w.Click("BtnPlay");
        w.RunFor(1.1);
        w.Frame();
        EXPECT_EQ(w.Scene(), "ModeSelect");
        // Only stub scenes write to loads, so an empty list means that no battle was started.
        EXPECT_TRUE(w.loads.empty());
    }
}

TEST_F(MenuScreens, ADoublePressOnTheTitlePlaysOneSoundAndLoadsOnce) {
    PlayCounter::SetNumberTimePlayGame(0);
    Open("Home");
    w.Click("BtnPlay");
    // The overlay now takes the presses; a second call straight to the screen is refused too.
    w.Click("BtnPlay");
    w.RunFor(1.1);
    w.Frame();
    // Sounds are counted where their clips are asked for: the world's loader notes the name and
    // returns no clip.
    EXPECT_EQ(w.SoundCount(scene_change::kConfirmSound), 1);
    EXPECT_EQ(w.loads, std::vector<std::string>{"Game"});
}

TEST_F(MenuScreens, StoryStartsTheShownWeekOnlyWhenItIsUnlocked) {
    // At 0 the key leaves week 0 open and week 1 locked.
    w.prefs.Prefs().SetInt(WeekSelect::kUnlockKey, 0);
    Open("ModeSelect");
    w.Click("BtnStory");
    ASSERT_TRUE(w.Shown("WeekPanel"));
    w.Click("BtnNextWeek");
    ASSERT_EQ(w.levels->currentWeek, 1);
    // Taken after the clicks that led here, which may have played sounds of their own.
    const int sounds = static_cast<int>(w.sounds.size());
    // Called on the screen itself, so the refusal does not depend on which buttons a locked week
    // shows.
    ModeSelect().OnClickStartStoryMode();  // week 1 is locked: nothing at all
    w.RunFor(1.2);
    EXPECT_TRUE(w.loads.empty());
    EXPECT_EQ(static_cast<int>(w.sounds.size()), sounds);
    EXPECT_FALSE(ModeSelect().isStarted);

    w.Click("BtnPrevWeek");
    ASSERT_EQ(w.levels->currentWeek, 0);
    // Set away from normal, so that the check below proves the start copies the picker's
    // difficulty to the level controller.
    ModeSelect().selectMode->currentDifficultMode = Difficulty::hard;
    w.Click("BtnStartWeek");
    EXPECT_TRUE(ModeSelect().isStarted);
    w.Click("BtnStartWeek");
    w.RunFor(1.2);
    EXPECT_EQ(w.loads, std::vector<std::string>{"Game"});
    EXPECT_EQ(w.SoundCount(scene_change::kConfirmSound), 2) << "the story button and one start";
    EXPECT_EQ(w.levels->gameMode, PlayMode::StoryMode);
    EXPECT_EQ(w.levels->gameDifficultMode, Difficulty::hard);
    EXPECT_EQ(w.levels->GetCurrentSong()->id, "a");
    EXPECT_FALSE(w.levels->isTryWeek);
}

TEST_F(MenuScreens, AfterAStoryStartFreePlayAndTheEventDoNothing) {
    Open("ModeSelect");
    ModeSelectController& screen = ModeSelect();
    // The first call sets the screen's started state and the other three must respect it. They are
    // made directly because the raised overlay would swallow clicks.
    screen.OnClickStartStoryMode();
    screen.OnClickFreePlay();
    screen.OnClickEvent("moon_fair");
    screen.OnClickHome();
    w.RunFor(1.2);
    EXPECT_EQ(w.loads, std::vector<std::string>{"Game"});
    EXPECT_EQ(w.SoundCount(scene_change::kConfirmSound), 1);
}

TEST_F(MenuScreens, ARewardedAdvertWatchedToTheEndStartsALockedWeekAsATry) {
    w.mobileAds->SetFill(plat::AdFormat::Rewarded, plat::FakeFill::Fill);
    // Adverts were unfilled when the world was built, so the manager needs time to load one before
    // the week asks for it.
    w.RunFor(0.5);
    Open("ModeSelect");
    w.levels->currentWeek = 1;
    ModeSelect().OnClickTryWeekWithAds();
    // The advert opens and ends by itself in this stretch; the longer run after it covers the
    // scene change.
    w.RunFor(0.2);
    w.RunFor(1.3);
    EXPECT_EQ(w.loads, std::vector<std::string>{"Game"});
    EXPECT_TRUE(w.levels->isTryWeek);
    EXPECT_EQ(w.levels->GetCurrentSong()->id, "c");
    EXPECT_TRUE(w.analytics.Analytics().Contains(plat::DesignEvent{"WeekSelect:TryWeek:1", {}}));
}

TEST_F(MenuScreens, NoAdvertToWatchLeavesTheWeekLockedWithAToast) {
    Open("ModeSelect");
    w.levels->currentWeek = 1;
    ModeSelect().OnClickTryWeekWithAds();
    w.RunFor(1.5);
    EXPECT_TRUE(w.loads.empty());
    // A failed try must leave the screen unstarted, or its other buttons would stay dead.
    EXPECT_FALSE(ModeSelect().isStarted);
    ASSERT_TRUE(ToastHolder::Instance);
    EXPECT_EQ(ToastHolder::Instance->Owner().ChildCount(), 1u) << "the no-advert toast";
}

TEST_F(MenuScreens, FreePlayLeadsToTheSongList) {
    Open("ModeSelect");
    w.Click("BtnFreePlay");
    w.RunFor(1.2);
    // One more frame, so that a load asked for late in the run has landed before the scene is
    // read.
    w.Frame();
    EXPECT_EQ(w.Scene(), "LevelSelect");
    EXPECT_EQ(w.SoundCount(scene_change::kConfirmSound), 1);
}

TEST_F(MenuScreens, TheEventStaysHereUsableWhileTheGameHasNoSuchScreen) {
    Open("ModeSelect");
    w.Click("BtnEvent");
    // Longer than the other waits, as the overlay has to go up and come down again. Left up, it
    // would go on taking the presses.
    w.RunFor(1.8);
    EXPECT_FALSE(MenuWorld::OverlayRaised());
    EXPECT_FALSE(ModeSelect().isStarted);
    EXPECT_EQ(w.Scene(), "ModeSelect");
    EXPECT_EQ(w.SoundCount(scene_change::kConfirmSound), 1);
}

TEST_F(MenuScreens, FreePlayTakesThePickersDifficulty) {
    Open("ModeSelect");
    w.Click("BtnNextMode");  // normal -> hard
    EXPECT_EQ(ModeSelect().selectMode->currentDifficultMode, Difficulty::hard);
    EXPECT_EQ(w.levels->gameDifficultMode, Difficulty::normal) << "the picker keeps its own";
    w.Click("BtnFreePlay");
    w.RunFor(1.2);
    // The choice reaches the level controller only when a mode is started.
    EXPECT_EQ(w.levels->gameDifficultMode, Difficulty::hard);
}

TEST_F(MenuScreens, BackGoesToTheTitleAtOnceAndTheBackKeyClosesTheWeekPanelFirst) {
    Open("ModeSelect");
    w.Click("BtnStory");
    w.screens.PressBack();
    EXPECT_FALSE(w.Shown("WeekPanel"));
    EXPECT_EQ(w.Scene(), "ModeSelect");
    // No time is run after this press, so the title must load within the press itself, without the
    // delayed change the other buttons use.
    w.screens.PressBack();
    EXPECT_EQ(w.Scene(), "Home");
    EXPECT_EQ(w.SoundCount(scene_change::kConfirmSound), 1) << "only the story button's";
}

TEST_F(MenuScreens, WeekSelectIsModeSelectOpenOnItsWeekPanel) {
    Open("WeekSelect");
    EXPECT_TRUE(w.Shown("WeekPanel"));
    EXPECT_TRUE(w.World().FindObjectOfType<ModeSelectController>());
}

TEST_F(MenuScreens, TheCharacterButtonFollowsItsTuningSwitch) {
    GameConfig::isShowCharacterSelect = 0;
    Open("ModeSelect");
    EXPECT_FALSE(w.Shown("BtnCharacters"));
    GameConfig::isShowCharacterSelect = 1;
    // The scene is built again because the button is checked on a newly opened screen; the world's
    // TuningRestore puts the switch back afterwards.
    Open("ModeSelect");
    EXPECT_TRUE(w.Shown("BtnCharacters"));
}

}  // namespace
}  // namespace br
