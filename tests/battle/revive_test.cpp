/*
 * Runs battles to a loss and follows what comes after: the revive offer, its countdown, the advert
 * and its result, then either the song going on or the game over screen. The host decides whether
 * an advert is ready and when its outcome is delivered, so a test can stop at each point and look.
 * MarkScores sets the point from which ScoreAdded tells, so it is called just before the step
 * being measured. The last tests build a boost button and a judgement popup by hand in a battle's
 * world and step frames to watch them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/boost_item.hpp"
#include "battle/game_ui.hpp"
#include "battle/health_bar.hpp"
#include "battle/replay_game.hpp"
#include "battle/text_score_bonus_effect.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"
#include "hud_harness.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/service_slot.hpp"
#include "screens/time_count_down.hpp"

namespace br::test {
namespace {

using Outcome = HudProbe::Outcome;

// Plays a song of player notes untouched until the revive offer opens.
void LoseUntilTheOffer(HudBattle& hud) {
    hud.LoadAndPlay();
    // Either screen ends the wait, because with no advert ready the game over screen comes up in
    // place of the offer; callers check which one they got.
    ASSERT_TRUE(hud.battle.StepUntil(
        [&] { return hud.Ui().gReplayScreen->ActiveSelf() || hud.Ui().gGameOver->ActiveSelf(); },
        30.0));
}

TEST(ReviveOffer, WithoutARewardedAdvertTheGameIsOverAtOnce) {
    HudBattle hud(PlayerChart(40));
    // Marked before the loss, since here the score is added within the wait below.
    hud.host->MarkScores();
    LoseUntilTheOffer(hud);
    EXPECT_FALSE(hud.Ui().gReplayScreen->ActiveSelf());
    EXPECT_TRUE(hud.Ui().gGameOver->ActiveSelf());
    EXPECT_EQ(hud.host->RewardedInterstitialShows(), 0) << "no advert is asked for";
    EXPECT_TRUE(hud.host->ScoreAdded());
}

TEST(ReviveOffer, CountsThreeSecondsThenShowsTheAdvert) {
    HudBattle hud(PlayerChart(40));
    // Has to be set before the song is lost: whether the offer opens depends on an advert being
    // ready at that moment.
    hud.host->SetRewardedInterstitialReady();
    LoseUntilTheOffer(hud);
    ASSERT_TRUE(hud.Ui().gReplayScreen->ActiveSelf());
    auto* offer = hud.Ui().gReplayScreen->GetComponent<ReplayGame>();
    ASSERT_TRUE(offer->txtCountDown);
    eng::ui::Text* seconds = offer->txtCountDown->text.Get();
    EXPECT_EQ(seconds->GetText(), "3");
    const double opened = hud.battle.Now();

    // Enough frames to take one second off the count and still be well short of the advert.
    hud.battle.Step(70);
    EXPECT_EQ(seconds->GetText(), "2");
    EXPECT_EQ(hud.host->RewardedInterstitialShows(), 0);
    ASSERT_TRUE(
        hud.battle.StepUntil([&] { return hud.host->RewardedInterstitialShows() > 0; }, 5.0));
    EXPECT_NEAR(hud.battle.Now() - opened, 3.0, 0.1);
    EXPECT_FALSE(hud.Ui().gReplayScreen->ActiveSelf()) << "the offer goes once the advert shows";
    // The game already counts as over while the advert is up; only a delivered success brings it
    // back.
    EXPECT_EQ(hud.Controller().gameState, GAME_OVER);
}

TEST(ReviveOffer, AWatchedAdvertRevivesWithFullHealthWhereTheSongStopped) {
    HudBattle hud(PlayerChart(40), 30.0f);
    hud.host->SetRewardedInterstitialReady();
    LoseUntilTheOffer(hud);
    // Song time and score are kept from the moment of the loss, to compare with once play is under
    // way again.
    const float stopped = hud.battle.MusicTime();
    const int score = hud.Controller().score;
    ASSERT_TRUE(hud.battle.StepUntil([&] { return hud.host->HasPendingReward(); }, 5.0));
    hud.host->MarkScores();

    hud.host->Deliver(Outcome::Success);
    HealthBar& bar = *hud.Controller().healthBar.Get();
    EXPECT_EQ(bar.currentHealth, bar.maxHealth);
    // The reward refills the health at once, but the music stays stopped until the three second
    // wait measured below is over.
    EXPECT_TRUE(HudProbe::MusicStopped());
    EXPECT_TRUE(HudProbe::OverlayLowered());
    EXPECT_FALSE(hud.Ui().gGameOver->ActiveSelf());

    const double revived = hud.battle.Now();
    ASSERT_TRUE(hud.battle.StepUntil([&] { return hud.Controller().isPlaying(); }, 5.0));
    // Two frames of slack cover the steps on which the wait begins and ends.
    EXPECT_NEAR(hud.battle.Now() - revived, 3.0, 2.0 * BattleHarness::kFrame);
    EXPECT_NEAR(hud.battle.MusicTime(), stopped, 0.1f) << "the song goes on from where it stopped";
    EXPECT_EQ(hud.Controller().score, score);
    EXPECT_FALSE(hud.host->ScoreAdded()) << "the revive adds nothing to the total";
}

TEST(ReviveOffer, AFailedOrSkippedAdvertEndsTheGame) {
    // Both outcomes must lead to the same end. The score is marked only once the advert is
    // pending, so the addition seen comes from the outcome and not from the loss.
    for (Outcome outcome : {Outcome::Failure, Outcome::Skip}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        HudBattle hud(PlayerChart(40));
        hud.host->SetRewardedInterstitialReady();
        LoseUntilTheOffer(hud);
        ASSERT_TRUE(hud.battle.StepUntil([&] { return hud.host->HasPendingReward(); }, 5.0));
        hud.host->MarkScores();
        hud.host->Deliver(outcome);
        EXPECT_TRUE(hud.Ui().gGameOver->ActiveSelf());
        EXPECT_TRUE(HudProbe::OverlayLowered());
        EXPECT_TRUE(hud.host->ScoreAdded());
    }
}

TEST(ReviveOffer, ASkipDuringTheCountdownEndsTheGameAndTheAdvertNeverShows) {
    HudBattle hud(PlayerChart(40));
    hud.host->SetRewardedInterstitialReady();
    LoseUntilTheOffer(hud);
    // Still inside the three second countdown, so the offer is open when it is skipped.
    hud.battle.Step(30);
    hud.host->MarkScores();
    hud.Ui().gReplayScreen->GetComponent<ReplayGame>()->Skip();
    EXPECT_TRUE(hud.Ui().gGameOver->ActiveSelf());
    EXPECT_TRUE(hud.host->ScoreAdded());
    // Marked again because the skip has already added the score. The 300 frames run past the point
    // where the countdown would have ended, so one left running would show its advert or add the
    // score a second time.
    hud.host->MarkScores();
    hud.battle.Step(300);
    EXPECT_EQ(hud.host->RewardedInterstitialShows(), 0);
    EXPECT_FALSE(hud.host->ScoreAdded());
}

TEST(ReviveOffer, TheHudsOwnRevivalAddsTheScoreAndReplaysTheSong) {
    HudBattle hud(PlayerChart(40));
    LoseUntilTheOffer(hud);
    // No advert was made ready, so the loss has already added the score; marking here leaves only
    // what the revival adds.
    hud.host->MarkScores();
    hud.Ui().ShowAdsRewardToRevival();
    ASSERT_EQ(hud.host->RewardedShows(), 1);
    // A Ref turns false once its object is destroyed, so it shows that the old controller went
    // away with its scene, which a plain pointer could not.
    const eng::Ref<GameController> before = &hud.Controller();
    hud.host->Deliver(Outcome::Success);
    EXPECT_TRUE(hud.host->ScoreAdded());
    hud.battle.Step(2);
    EXPECT_FALSE(before) << "the battle scene reloads";
}

struct BoostCase {
    BoostType type;
    const char* text;
    // A pointer to member, so that one loop can check a different LevelController flag for each
    // boost.
    bool LevelController::*flag;
    const char* event;
};

TEST(BoostItem, ShowsItsFactorAndAWatchedAdvertSwitchesTheBoostOn) {
    const BoostCase cases[] = {
        {BoostType::Health, "x2", &LevelController::isBoostHealth, "BoostItem:Health:test"},
        {BoostType::SpeedDown, "x0.8", &LevelController::isBoostSpeedDown,
         "BoostItem:SpeedDown:test"},
        {BoostType::SpeedUp, "x2", &LevelController::isBoostSpeedUp, "BoostItem:SpeedUp:test"},
    };
    for (const BoostCase& c : cases) {
        SCOPED_TRACE(c.event);
        HudBattle hud(OpponentChart());
        const plat::RecordingAnalytics& analytics = *hud.battle.analytics;
        eng::World& world = hud.battle.World();
        eng::SceneObject* button = world.CreateObject("Boost");
        auto* clicks = button->AddComponent<eng::ui::Button>();
        auto* boost = button->AddComponent<BoostItem>();
        // The fields are filled after AddComponent but before any frame is stepped, so the boost
        // finds them in place at its first update.
        boost->boostType = c.type;
        boost->txtInfo = world.CreateObject("Info", button)->AddComponent<eng::ui::Text>();
        boost->gInUse = world.CreateObject("InUse", button);
        ASSERT_TRUE(hud.host->WaitForRewardedAdvert());
        EXPECT_EQ(boost->txtInfo->GetText(), c.text);
        EXPECT_FALSE(boost->gInUse->ActiveSelf());

        clicks->onClick.Invoke();
        ASSERT_EQ(hud.host->RewardedShows(), 1) << "the button is bound at the first update";
        hud.host->Deliver(Outcome::Success);
        EXPECT_TRUE(hud.Levels().*c.flag);
        EXPECT_TRUE(boost->gInUse->ActiveSelf());
        // The advertising manager reports its own events beside the boost's.
        std::vector<std::string> boosts;
        for (const plat::AnalyticsEvent& event : analytics.Events())
            if (const auto* design = std::get_if<plat::DesignEvent>(&event);
                design && design->name.starts_with("BoostItem:"))
                boosts.push_back(design->name);
        // Comparing the whole list also proves that the event was sent just once.
        EXPECT_EQ(boosts, std::vector<std::string>{c.event});

        // A failed advert only hides the mark; the boost bought before stays on.
        ASSERT_TRUE(hud.host->WaitForRewardedAdvert());
        // The boost is already on, yet a click asks for an advert again.
        clicks->onClick.Invoke();
        hud.host->Deliver(Outcome::Failure);
        EXPECT_FALSE(boost->gInUse->ActiveSelf());
        EXPECT_TRUE(hud.Levels().*c.flag);
    }
}

TEST(BoostItem, ShowsTheMarkOfABoostAlreadyOnAndTheCurrentTuningValue) {
    HudBattle hud(OpponentChart());
    // The rate is shared by all battles in the process, so the old value is kept and put back.
    const float rate = GameConfig::boostHealthRate;
    GameConfig::boostHealthRate = 1.5f;
    hud.Levels().isBoostHealth = true;
    eng::World& world = hud.battle.World();
    eng::SceneObject* button = world.CreateObject("Boost");
    auto* boost = button->AddComponent<BoostItem>();
    boost->txtInfo = world.CreateObject("Info", button)->AddComponent<eng::ui::Text>();
    boost->gInUse = world.CreateObject("InUse", button);
    // Hidden by hand first, so that only the flag set above can be what turns the mark on.
    boost->gInUse->SetActive(false);
    ASSERT_TRUE(hud.host->WaitForRewardedAdvert());
    // Restored after the text was made and before it is read: the label keeps the x1.5 it was
    // given.
    GameConfig::boostHealthRate = rate;
    EXPECT_EQ(boost->txtInfo->GetText(), "x1.5");
    EXPECT_TRUE(boost->gInUse->ActiveSelf());
    // This button object has no Button component, so the click handler is called directly.
    boost->OnBtnClick();
    hud.host->Deliver(Outcome::Skip);
    EXPECT_FALSE(boost->gInUse->ActiveSelf());
}

TEST(JudgementPopup, GrowsHoldsFadesAndANewJudgementCutsTheOldOneShort) {
    HudBattle hud(OpponentChart());
    eng::World& world = hud.battle.World();
    eng::SceneObject* root = world.CreateObject("Popup");
    auto* popup = root->AddComponent<TextScoreBonusEffect>();
    popup->gTextPerfect = world.CreateObject("Perfect", root);
    popup->gTextGood = world.CreateObject("Good", root);
    popup->gTextCool = world.CreateObject("Cool", root);
    popup->gTextBad = world.CreateObject("Bad", root);
    // Only the perfect and bad judgements are played below, so only their colours are set.
    popup->colorEffectPerfect = {1.0f, 0.8f, 0.2f, 1.0f};
    popup->colorEffectBad = {0.6f, 0.2f, 0.2f, 1.0f};
    popup->mainText = world.CreateObject("Combo", root)->AddComponent<eng::ui::Text>();
    eng::ui::Text& combo = *popup->mainText.Get();

    popup->PlayEffectByState(PERFECT, " x12");
    EXPECT_TRUE(popup->gTextPerfect->ActiveSelf());
    EXPECT_FALSE(popup->gTextBad->ActiveSelf());
    EXPECT_EQ(combo.GetText(), " x12");
    // The combo text starts at half size and reaches full size within the 12 frames stepped next.
    EXPECT_FLOAT_EQ(combo.Owner().GetTransform().LocalScale().x, 0.5f);
    hud.battle.Step(12);
    EXPECT_NEAR(combo.Owner().GetTransform().LocalScale().x, 1.0f, 1e-4f);
    hud.battle.Step(42);  // into the fade
    EXPECT_LT(combo.GetColor().a, 1.0f);

    // Played while the first popup is fading, 54 frames in, so its remaining animation has to be
    // dropped.
    popup->PlayEffectByState(BAD, "");
    EXPECT_FALSE(popup->gTextPerfect->ActiveSelf());
    EXPECT_TRUE(popup->gTextBad->ActiveSelf());
    EXPECT_FLOAT_EQ(combo.GetColor().a, 1.0f) << "the new colour restores full alpha";
    EXPECT_FLOAT_EQ(combo.Owner().GetTransform().LocalScale().x, 0.5f);
    hud.battle.Step(30);  // past where the first popup would have ended
    EXPECT_TRUE(popup->gTextBad->ActiveSelf()) << "the cut popup's completion never fires";
    // 70 frames after it began, the second popup has run its full course and hides its own mark.
    hud.battle.Step(40);
    EXPECT_FALSE(popup->gTextBad->ActiveSelf());

    // No judgement has the value 7. The combo text stays empty from the call before, which shows
    // that "x" was never written.
    popup->PlayEffectByState(static_cast<TouchState>(7), "x");
    EXPECT_FALSE(popup->gTextBad->ActiveSelf());
    EXPECT_EQ(combo.GetText(), "") << "an unknown judgement does nothing";
}

}  // namespace
}  // namespace br::test
