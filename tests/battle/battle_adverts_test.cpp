// The battle with the advertising manager over the fake advert networks: the interstitial gate
// between songs, the revive through a rewarded advert, and the analytics a battle sends.
#include <gtest/gtest.h>

#include "battle/auto_player.hpp"
#include "battle/game_ui.hpp"
#include "battle/health_bar.hpp"
#include "battle_harness.hpp"
#include "engine/core/scene_object.hpp"

namespace br::test {
namespace {

using plat::AdFormat;

// Eight player notes from 3.0 to 4.4 s, 0.2 s apart, run through lanes 0 to 3 twice. Left
// unplayed, they are enough to lose. The note at 14 s is still to come when the battle stops, so a
// revived song has something left to play.
std::vector<NoteSpec> LosingChart() {
    std::vector<NoteSpec> notes;
    for (int i = 0; i < 8; ++i)
        notes.push_back({3.0f + 0.2f * static_cast<float>(i), i % 4, true});
    notes.push_back({14.0f, 0, true});
    return notes;
}

// Plays the one-note song to its result, where the next battle is preloading.
void PlayToTheResult(BattleHarness& battle) {
    battle.Load();
    ASSERT_TRUE(battle.StepUntil(
        [&] {
            // The shared reference can be empty while a battle is loading, hence the null check.
            // Both conditions are needed: the song has ended and the result's animation has
            // finished.
            GameController* c = GameController::THIS.Get();
            return c && c->isAnimationDone && c->gameState == PRE_GAME_OVER;
        },
        20.0));
}

// The advert is told to stay open, so the test decides when it closes. Four seconds pass with the
// old battle still alive, and only FinishShow lets the next one in.
TEST(InterstitialGate, AnAdvertThatFillsHoldsTheNextSongUntilItCloses) {
    BattleHarness battle(MakeChart({{3.0f, 0, false}}), 6.0f);
    battle.mobileAds->SetShow(AdFormat::Interstitial, plat::FakeShow::StayOpen);
    PlayToTheResult(battle);
    const plat::AdId advert = battle.mobileAds->Newest(AdFormat::Interstitial);
    ASSERT_NE(advert, 0u);
    // A counted copy of the shared reference, taken before the move. It turns empty when the old
    // battle is destroyed, which is how the wait below tells the new controller from the old one.
    const eng::Ref<GameController> old = GameController::THIS;
    old->NextLevel();
    battle.Step(static_cast<int>(4.0 / BattleHarness::kFrame));
    EXPECT_EQ(battle.mobileAds->ShowCount(AdFormat::Interstitial), 1);
    EXPECT_TRUE(old) << "the next song waits for the advert";
    battle.mobileAds->FinishShow(advert, plat::FakeShow::WatchToEnd);
    ASSERT_TRUE(battle.StepUntil([&] { return !old && GameController::THIS; }, 1.0));
    battle.Step();
    // The harness starts on list index 1, so the next song is index 2, the third.
    EXPECT_EQ(battle.Controller().songID, "third");
}

// Both networks have to be emptied, the mobile one by refusing to fill and the video one by not
// being ready; either could otherwise supply an advert and hold the song back.
TEST(InterstitialGate, WithoutAnAdvertTheNextSongLoadsAtOnce) {
    BattleHarness battle(MakeChart({{3.0f, 0, false}}), 6.0f);
    battle.mobileAds->SetFill(AdFormat::Interstitial, plat::FakeFill::NoFill);
    battle.videoAds->SetReady(plat::VideoAdNetwork::kDefaultPlacement, false);
    PlayToTheResult(battle);
    const eng::Ref<GameController> old = GameController::THIS;
    old->NextLevel();
    // The overlay's 0.6 s, then the preloaded battle activates at the end of a frame.
    battle.Step(static_cast<int>(0.6 / BattleHarness::kFrame) + 3);
    EXPECT_FALSE(old);
    ASSERT_TRUE(GameController::THIS);
    EXPECT_EQ(battle.mobileAds->ShowCount(AdFormat::Interstitial), 0);
    EXPECT_EQ(battle.videoAds->ShowCount(plat::VideoAdNetwork::kDefaultPlacement), 0);
}

TEST(Revive, ARewardedAdvertWatchedToTheEndPlaysTheSongOnWhereItStopped) {
    // Made before the battle, so it is listening from the first frame and is destroyed after the
    // battle.
    EndRecorder ended;
    BattleHarness battle(MakeChart(LosingChart()));
    battle.mobileAds->SetFill(AdFormat::RewardedInterstitial, plat::FakeFill::Fill);
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().gameState == GAME_OVER; }, 20.0));
    GameController& c = battle.Controller();
    // Taken at the moment of the loss. The revived song must resume within 0.1 s of this place,
    // neither from the start nor after a skip covering the time the advert took.
    const float stoppedAt = battle.MusicTime();
    EXPECT_TRUE(c.gameUI->gReplayScreen->ActiveSelf()) << "the revive offer counts down";

    ASSERT_TRUE(battle.StepUntil([&] { return c.isPlaying(); }, 10.0));
    EXPECT_EQ(battle.mobileAds->ShowCount(AdFormat::RewardedInterstitial), 1);
    EXPECT_TRUE(ended.outcomes.empty()) << "no game over";
    EXPECT_FALSE(c.gameUI->gReplayScreen->ActiveSelf());
    EXPECT_FALSE(c.gameUI->gGameOver->ActiveSelf());
    EXPECT_EQ(c.healthBar->currentHealth, c.healthBar->maxHealth);
    EXPECT_NEAR(battle.MusicTime(), stoppedAt, 0.1f);
    // Thirty frames are half a second, so the music must have moved on by about 0.5 s.
    battle.Step(30);
    EXPECT_NEAR(battle.MusicTime(), stoppedAt + 0.5f, 0.1f) << "the music plays on";
}

// Both ways of missing the reward must lead to the same end: one show, a single "game_over", and
// no second try with another advert.
TEST(Revive, ARewardedAdvertSkippedOrFailedEndsTheGame) {
    for (const plat::FakeShow show : {plat::FakeShow::CloseEarly, plat::FakeShow::FailToShow}) {
        SCOPED_TRACE(show == plat::FakeShow::CloseEarly ? "skipped" : "failed");
        EndRecorder ended;
        BattleHarness battle(MakeChart(LosingChart()));
        battle.mobileAds->SetFill(AdFormat::RewardedInterstitial, plat::FakeFill::Fill);
        battle.mobileAds->SetShow(AdFormat::RewardedInterstitial, show);
        battle.Load();
        ASSERT_TRUE(battle.StepUntil([&] { return !ended.outcomes.empty(); }, 30.0));
        EXPECT_EQ(ended.outcomes, std::vector<std::string>{"game_over"});
        GameController& c = battle.Controller();
        EXPECT_EQ(battle.mobileAds->ShowCount(AdFormat::RewardedInterstitial), 1);
        EXPECT_EQ(c.gameState, GAME_OVER);
        EXPECT_TRUE(c.gameUI->gGameOver->ActiveSelf());
        EXPECT_FALSE(c.gameUI->gReplayScreen->ActiveSelf());
        // Four more seconds give a late callback from the advert time to arrive; it must not start
        // the battle again.
        battle.Step(static_cast<int>(4.0 / BattleHarness::kFrame));
        EXPECT_FALSE(c.isPlaying());
    }
}

// Keeps the progression events in the order they were sent and drops the other kinds, so comparing
// the result with a list checks order and count together.
std::vector<plat::ProgressionEvent> Progressions(const plat::RecordingAnalytics& analytics) {
    std::vector<plat::ProgressionEvent> out;
    for (const plat::AnalyticsEvent& event : analytics.Events())
        if (const auto* p = std::get_if<plat::ProgressionEvent>(&event)) out.push_back(*p);
    return out;
}

// Counts the design events, whatever their content; the tests here expect none from a battle.
int DesignEvents(const plat::RecordingAnalytics& analytics) {
    int count = 0;
    for (const plat::AnalyticsEvent& event : analytics.Events())
        count += std::holds_alternative<plat::DesignEvent>(event) ? 1 : 0;
    return count;
}

// Follows one song from its start through the result to the next song. The numbers in the event
// names are list indices: the harness begins at 1 and NextLevel moves to 2.
TEST(BattleAnalytics, ASongStartedCompletedAndTheNextStartedNameTheSongsPlaces) {
    BattleHarness battle(MakeChart({{3.0f, 0, true}}), 6.0f);
    battle.Load();
    battle.Step();
    battle.World().CreateObject("bot")->AddComponent<AutoPlayer>(battle.Touches());
    ASSERT_TRUE(battle.StepUntil(
        [&] {
            GameController& c = battle.Controller();
            return c.isAnimationDone && c.gameState == PRE_GAME_OVER;
        },
        20.0));
    const eng::Ref<GameController> old = GameController::THIS;
    // Copied now because the controller is destroyed during the move, while the Complete event is
    // compared with its score afterwards. The bot has played the one player note, so the score is
    // above zero.
    const int score = old->score;
    ASSERT_GT(score, 0);
    old->NextLevel();
    ASSERT_TRUE(battle.StepUntil([&] { return !old && GameController::THIS; }, 10.0));
    battle.Step();
    using plat::ProgressionStatus;
    // A start carries no score, so its value is empty and not zero.
    const std::vector<plat::ProgressionEvent> expected{
        {ProgressionStatus::Start, "song_index_1", std::nullopt},
        {ProgressionStatus::Complete, "song_index_1", score},
        {ProgressionStatus::Start, "song_index_2", std::nullopt}};
    EXPECT_EQ(Progressions(*battle.analytics), expected);
    EXPECT_EQ(DesignEvents(*battle.analytics), 0) << "the in-game gate is not the menu's";
    EXPECT_TRUE(battle.analytics->Contains(
        plat::AdEvent{plat::AdEventAction::Show, plat::AdEventType::Interstitial,
                      std::string(AdsManager::kMobileAdsLabel), "interstitial-unit"}));
}

// The wait ends as soon as the state is GAME_OVER, with the revive offer still open, so the Fail
// event has to be sent at the loss itself and not when the offer runs out.
TEST(BattleAnalytics, ALostSongSendsItsFailWithTheScore) {
    BattleHarness battle(MakeChart(LosingChart()));
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().gameState == GAME_OVER; }, 20.0));
    using plat::ProgressionStatus;
    const std::vector<plat::ProgressionEvent> expected{
        {ProgressionStatus::Start, "song_index_1", std::nullopt},
        {ProgressionStatus::Fail, "song_index_1", battle.Controller().score}};
    EXPECT_EQ(Progressions(*battle.analytics), expected);
    EXPECT_EQ(DesignEvents(*battle.analytics), 0);
}

}  // namespace
}  // namespace br::test
