/*
 * Drives the level controller through story, free play, event and try-week sessions and checks
 * which song is current, which week gets unlocked and how scores add up. StartGame picks the mode
 * and the first song, NextSong, PreviousSong and ReplaySong move currentSongId from there, and
 * AddScore credits the song that is current at that moment. Unlock progress sits in the
 * preferences, with one key for the story and one for each event. The last tests cover remote
 * configuration, where the order of creation decides whether the controller follows new values.
 */
#include "foundation/level_controller.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "foundation/game_config.hpp"
#include "foundation/game_static.hpp"
#include "platform/preferences.hpp"
#include "progress_world.hpp"
#include "services/banner_ads.hpp"
#include "services/remote_config.hpp"

namespace br {
namespace {

using testing::MakeSongs;
using testing::ProgressWorld;

constexpr float kTolerance = 1e-6f;

// Story weeks 0 to 3: one song in week 0, two in each later week; "pack" is not in the build.
std::shared_ptr<SongData> StorySongs() {
    // The tests rely on these positions: tutorial 0, a1 1, a2 2, b1 3, b2 4, c1 5 and pack 6.
    auto songs = MakeSongs(
        {{"tutorial", 0}, {"a1", 1}, {"a2", 1}, {"b1", 2}, {"b2", 2}, {"c1", 3}, {"pack", 3}});
    songs->listSong.back()->isIncludeInBuild = false;
    songs->listSong.back()->weekId = "week_c";
    return songs;
}

// An event whose week 1 repeats the song of week 0.
std::shared_ptr<SongData> EventSongs() {
    // The repeated e0 sits at positions 0 and 2, so a search by id alone would find the wrong one
    // for week 1.
    auto songs = MakeSongs({{"e0", 0}, {"e1", 0}, {"e0", 1}, {"e2", 1}});
    songs->eventData.eventId = "fair";
    return songs;
}

class LevelControllerTest : public ::testing::Test {
protected:
    ProgressWorld w;
    // Members are initialized in order of declaration, so w must stay above this line.
    LevelController* levels = w.AddLevelController(StorySongs(), EventSongs());

    // Reads the story's key; an event's progress has the event id in front.
    int UnlockedWeek() const { return plat::Prefs().GetInt("current-week-unlock", 0); }
    // Needs a current song, as the result is dereferenced unchecked.
    std::string CurrentId() const { return levels->GetCurrentSong()->id; }
};

TEST_F(LevelControllerTest, WakesAsTheOneInstanceWithItsListAndDifficulty) {
    EXPECT_EQ(LevelController::ins.Get(), levels);
    EXPECT_EQ(levels->Owner().GetScene(), &w.world.PersistentScene());
    EXPECT_EQ(levels->listSong.size(), 7u);
    EXPECT_EQ(levels->gameDifficultMode, Difficulty::normal);
    EXPECT_EQ(w.analytics.Analytics().InitializeCount(), 1);
    EXPECT_TRUE(plat::Console().Has("cl") && plat::Console().Has("uw"));
}

TEST_F(LevelControllerTest, ALaterInstanceHandsOverItsEventListAndRemovesItself) {
    auto otherEvent = MakeSongs({{"x", 0}});
    LevelController* later = w.AddLevelController(MakeSongs({{"y", 0}}), otherEvent);
    // The later instance is removed by this step, so its pointer must not be used afterwards.
    w.world.Step(0.016);
    EXPECT_EQ(LevelController::ins.Get(), levels);
    EXPECT_EQ(levels->eventSongData, otherEvent);
    EXPECT_EQ(w.world.FindObjectsOfType<LevelController>().size(), 1u);
    (void)later;
}

// Story mode goes by currentWeek and ignores the id it is given: a1 is passed, but week 2 starts
// with b1. Starting also clears the swap and the score, and sets weekScoreWeek to -1, meaning no
// week is being scored yet.
TEST_F(LevelControllerTest, StartGameInStoryModeStartsTheCurrentWeeksFirstSong) {
    levels->currentWeek = 2;
    levels->isSwapCharacter = true;
    levels->currentScore = 40;
    levels->StartGame(PlayMode::StoryMode, "a1", false);
    EXPECT_EQ(CurrentId(), "b1");
    EXPECT_FALSE(levels->isSwapCharacter);
    EXPECT_EQ(levels->currentScore, 0);
    EXPECT_EQ(levels->weekScoreWeek, -1);
}

TEST_F(LevelControllerTest, StartGameInFreePlayTakesTheSongsWeekOrLogsAnUnknownId) {
    levels->StartGame(PlayMode::FreePlay, "b2", false);
    EXPECT_EQ(levels->currentSongId, 4);
    EXPECT_EQ(levels->currentWeek, 2);

    eng::LogCapture log;
    levels->StartGame(PlayMode::FreePlay, "nope", false);
    // An unknown id falls back to the first song besides logging the error.
    EXPECT_EQ(levels->currentSongId, 0);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Can not find level id nope"));
}

// The week is checked before anything is changed, so the song, the mode and the try flag stay as
// the previous start left them.
TEST_F(LevelControllerTest, StartingAWeekWithoutSongsOnlyLogs) {
    levels->StartGame(PlayMode::FreePlay, "b2", false);
    levels->currentWeek = 9;
    eng::LogCapture log;
    levels->StartGame(PlayMode::StoryMode, "", true);
    EXPECT_EQ(levels->currentSongId, 4);
    EXPECT_EQ(levels->gameMode, PlayMode::FreePlay);
    EXPECT_FALSE(levels->isTryWeek);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(LevelControllerTest, NextSongInStoryModeGoesOnIntoTheNextWeekAndUnlocksIt) {
    // Week 2 is stored as unlocked beforehand, so reaching week 3 shows as a change from 2 to 3.
    plat::Prefs().SetInt("current-week-unlock", 2);
    levels->currentWeek = 2;
    levels->StartGame(PlayMode::StoryMode, "", false);
    levels->currentSongId = 4;  // the last song of week 2
    auto next = levels->NextSong();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->id, "c1");
    EXPECT_EQ(UnlockedWeek(), 3);
}

// At the last position NextSong leaves the index alone but still unlocks. The stored week becomes
// 1, following currentWeek 0, although the song placed at index 6 belongs to week 3.
TEST_F(LevelControllerTest, NextSongOnTheLastSongReturnsNothingAndUnlocksInStoryMode) {
    levels->StartGame(PlayMode::StoryMode, "", false);
    levels->currentSongId = 6;
    EXPECT_FALSE(levels->NextSong());
    EXPECT_EQ(levels->currentSongId, 6);
    EXPECT_EQ(UnlockedWeek(), 1);
}

// A try week allows a1 and a2, then ends: no song of week 2 is handed out and the stored progress
// stays 0.
TEST_F(LevelControllerTest, NextSongDuringATryWeekStopsAtTheWeeksEndWithoutUnlocking) {
    levels->currentWeek = 1;
    levels->StartGame(PlayMode::StoryMode, "", true);
    ASSERT_TRUE(levels->NextSong());  // a2, same week
    EXPECT_FALSE(levels->NextSong()) << "b1 is in the next week";
    EXPECT_EQ(UnlockedWeek(), 0);
    EXPECT_FALSE(levels->CanUnlockSong());
}

TEST_F(LevelControllerTest, NextSongOfAPackThatIsNotLoadedReturnsNothing) {
    levels->StartGame(PlayMode::FreePlay, "c1", false);
    EXPECT_FALSE(levels->NextSong());
    // The index has already moved on to the pack's song when the empty result comes back, so
    // callers cannot take an empty result to mean that the position is unchanged.
    EXPECT_EQ(levels->currentSongId, 6);
}

TEST_F(LevelControllerTest, NextSongPastMaxWeekInGameReturnsNothing) {
    // The next song, b1, is in week 2 and so lies above this limit.
    GameConfig::maxWeekInGame = 1;
    levels->StartGame(PlayMode::FreePlay, "a2", false);
    EXPECT_FALSE(levels->NextSong());
}

TEST_F(LevelControllerTest, EventModeUsesTheEventsListKeysAndWeeks) {
    // Must be stored before entering the event, because EnterEventMode takes currentWeek from it.
    plat::Prefs().SetInt("faircurrent-week-unlock", 1);
    levels->EnterEventMode();
    EXPECT_EQ(levels->eventId, "fair");
    EXPECT_EQ(levels->currentWeek, 1);
    ASSERT_EQ(levels->listSong.size(), 4u);

    levels->StartGame(PlayMode::EventMode, "", false);
    EXPECT_EQ(levels->currentSongId, 2) << "e0 of week 1, not the one of week 0";
    ASSERT_TRUE(levels->NextSong());
    EXPECT_FALSE(levels->NextSong()) << "the event's week ends the playthrough";
    // Ending week 1 raises the event's own key from 1 to 2.
    EXPECT_EQ(plat::Prefs().GetInt("faircurrent-week-unlock", 0), 2);

    // From e2 the replay returns to position 2. Looking up the id e0 would give position 0, in the
    // wrong week.
    levels->currentSongId = 3;
    auto replayed = levels->ReplaySong();
    EXPECT_EQ(levels->currentSongId, 2) << "the first song of this week, by its place";
    EXPECT_EQ(replayed->id, "e0");

    levels->QuitEventMode();
    EXPECT_EQ(levels->gameMode, PlayMode::StoryMode);
    EXPECT_EQ(levels->eventId, "");
    // Back in the story, currentWeek is 0 again and the story's seven songs replace the event's
    // four.
    EXPECT_EQ(levels->currentWeek, 0);
    EXPECT_EQ(levels->listSong.size(), 7u);
}

TEST_F(LevelControllerTest, PreviousAndReplay) {
    levels->StartGame(PlayMode::FreePlay, "tutorial", false);
    // At position 0 there is no earlier song: the result is empty and the index does not go
    // negative.
    EXPECT_FALSE(levels->PreviousSong());
    EXPECT_EQ(levels->currentSongId, 0);

    levels->StartGame(PlayMode::FreePlay, "b2", false);
    EXPECT_EQ(levels->PreviousSong()->id, "b1");
    levels->currentScore = 10;
    EXPECT_EQ(levels->ReplaySong()->id, "b1") << "free play replays the song itself";
    EXPECT_EQ(levels->currentScore, 0);

    levels->currentWeek = 2;
    levels->StartGame(PlayMode::StoryMode, "", false);
    // b2 is current, yet the story replay goes back to b1 at position 3, the start of week 2.
    levels->currentSongId = 4;
    EXPECT_EQ(levels->ReplaySong()->id, "b1") << "story mode replays the week";
}

// Each call feeds the best scores of the song, the week and the whole story. Week 1 gets 100 + 50
// = 150. Moving on to b1 starts a new week score of 30, and the story total becomes 150 + 30 =
// 180.
TEST_F(LevelControllerTest, AddScoreKeepsTheWeekScoreAndTheBestScores) {
    levels->currentWeek = 1;
    levels->StartGame(PlayMode::StoryMode, "", false);
    levels->AddScore(100);
    // The order matters: the first 100 points must be added while a1 is still the current song.
    levels->NextSong();
    levels->AddScore(50);
    EXPECT_EQ(GameStatic::getHighScore("a1"), 100);
    EXPECT_EQ(GameStatic::getHighScore("a2"), 50);
    EXPECT_EQ(GameStatic::getHighScore("week-1"), 150);
    EXPECT_EQ(GameStatic::getHighScore("mode-story"), 150);

    levels->NextSong();  // b1, week 2: a new week score
    levels->AddScore(30);
    EXPECT_EQ(levels->weekScoreWeek, 2);
    EXPECT_EQ(levels->weekScore, 30);
    EXPECT_EQ(GameStatic::getHighScore("week-1"), 150);
    EXPECT_EQ(GameStatic::getHighScore("mode-story"), 180);

    levels->ReplaySong();
    levels->AddScore(10);
    EXPECT_EQ(GameStatic::getHighScore("mode-story"), 180) << "only a higher score is kept";
}

TEST_F(LevelControllerTest, BoostRates) {
    EXPECT_NEAR(levels->GetBoostSpeedRate(), 1.0f, kTolerance);
    levels->isBoostSpeedDown = true;
    EXPECT_NEAR(levels->GetBoostSpeedRate(), 0.8f, kTolerance);
    levels->isBoostSpeedUp = true;
    // Both speed effects multiply when active together: 0.8 * 2.0 = 1.6.
    EXPECT_NEAR(levels->GetBoostSpeedRate(), 1.6f, kTolerance);
    levels->isBoostHealth = true;
    EXPECT_NEAR(levels->GetBoostHealthRate(), 2.0f, kTolerance);
    levels->ResetBoostEffect();
    EXPECT_NEAR(levels->GetBoostSpeedRate() * levels->GetBoostHealthRate(), 1.0f, kTolerance);
}

TEST_F(LevelControllerTest, WeekLookups) {
    EXPECT_EQ(levels->GetWeekSong(2).size(), 2u);
    EXPECT_TRUE(levels->GetWeekSong(8).empty());
    EXPECT_EQ(levels->GetMaxWeekLocal(), 3);
    // Four weeks give three names, as week 3 is left out.
    EXPECT_EQ(levels->GetListWeekName(),
              (std::vector<std::string>{"Singer 0", "Singer 1", "Singer 2"}));
    BannerAds::listWeekBanner.resize(2);
    // Weeks known only by a banner follow the local ones: 3 + 2 = 5.
    EXPECT_EQ(levels->GetMaxWeek(), 5);
    // The banner list is static, so it is emptied again for the lookups and tests that follow.
    BannerAds::listWeekBanner.clear();
    levels->currentWeek = 4;
    // Week 4 is the first after the last local week: 4 - 3 = 1.
    EXPECT_EQ(levels->GetWeekBannerIndex(), 1);
    EXPECT_EQ(levels->GetSong("b2")->id, "b2");
    EXPECT_FALSE(levels->GetSong("nope"));
    GameConfig::maxWeekInGame = 2;
    EXPECT_EQ(levels->GetMaxWeekLocal(), 2);

    // With no songs the lookups must give -1 or an empty result and not touch a first element.
    levels->listSong.clear();
    EXPECT_EQ(levels->GetMaxWeekLocal(), -1) << "no weeks, and no crash";
    EXPECT_FALSE(levels->GetCurrentSong());
    EXPECT_FALSE(levels->SetRandomSong());
}

// The remote configuration must exist before the level controller for its rebuilds to follow
// remote values.
TEST(LevelControllerRemote, RebuildsAndResetsTheDifficultyWhenRemoteValuesArrive) {
    ProgressWorld w;
    auto* remote = w.world.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    LevelController* levels = w.AddLevelController(StorySongs());
    // Set to something other than the remote default, so that the reset to hard is visible.
    levels->gameDifficultMode = Difficulty::easy;
    GameConfig::weekOrder = 3;
    GameConfig::defaultDifficultyMode = 2;
    // The new values must be in place before this call, since the controller rebuilds its list and
    // difficulty from them while it is notified.
    remote->onRemoteConfigLoad.Invoke();
    EXPECT_EQ(levels->listSong.front()->id, "b1");
    EXPECT_EQ(levels->gameDifficultMode, Difficulty::hard);
}

// The controller looks for the remote configuration only when it is created. One added later gets
// no listener, so its values would arrive without a rebuild.
TEST(LevelControllerRemote, ALaterRemoteConfigurationIsNotSubscribedTo) {
    ProgressWorld w;
    LevelController* levels = w.AddLevelController(StorySongs());
    auto* remote = w.world.CreateObject("RemoteConfig")->AddComponent<RemoteConfig>();
    EXPECT_FALSE(remote->onRemoteConfigLoad.HasListeners());
    (void)levels;
}

}  // namespace
}  // namespace br
