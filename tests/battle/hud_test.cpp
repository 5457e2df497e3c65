/*
 * Runs whole battles frame by frame and checks what the player sees and hears around the song: the
 * score line, the start count, wrong taps, pausing, the end animation, and the game-over screen
 * with its buttons. Apart from the pure formatting test, each test builds a HudBattle, steps it
 * until an awaited state is reached, and calls the UI's click handlers directly in place of a
 * press. Results are read back from the controller's state, the HUD objects' active flags and the
 * probe's recorded sounds. The sounds double as a clock: waiting for "intro2", for instance,
 * places a test in the middle of the start count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/game_over_controller.hpp"
#include "battle/game_ui.hpp"
#include "battle/health_bar.hpp"
#include "battle/map_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/text.hpp"
#include "hud_harness.hpp"

namespace br::test {
namespace {

// Things happen only on frame steps, so a sound due between two frames can come up to one frame
// late; the extra half frame absorbs rounding.
constexpr double kFrameTolerance = 1.5 * BattleHarness::kFrame;

// An empty reference counts as not active, so EXPECT_FALSE(Active(x)) also passes when x does not
// exist.
bool Active(const eng::Ref<eng::SceneObject>& o) {
    return o && o->ActiveSelf();
}

struct ScoreLineCase {
    float speed;
    int score;
    int misses;
    float accuracy;
    const char* expected;
};

TEST(ScoreLine, WritesTheSongTheSpeedAndTheFigures) {
    // The cases pin the rounding and the trimming. Speed keeps one decimal, so 1.25 gives x1.3,
    // and a whole speed shows none (x2). Accuracy keeps up to two decimals without trailing zeros:
    // 97.53%, 50.5%, 100%. The score is grouped in thousands, so 950 has no comma and 1000 becomes
    // 1,000.
    const std::vector<ScoreLineCase> cases{
        {1.0f, 1234567, 3, 97.53f,
         "Kestrel | Rooftop | Speed:x1\n Score:1,234,567 | Misses:3 | Accuracy:97.53%"},
        {1.25f, 0, 0, 100.0f,
         "Kestrel | Rooftop | Speed:x1.3\n Score:0 | Misses:0 | Accuracy:100%"},
        {0.8f, 950, 12, 0.0f,
         "Kestrel | Rooftop | Speed:x0.8\n Score:950 | Misses:12 | Accuracy:0%"},
        {2.0f, 1000, 1, 50.5f,
         "Kestrel | Rooftop | Speed:x2\n Score:1,000 | Misses:1 | Accuracy:50.5%"},
    };
    for (const ScoreLineCase& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(
            GameUI::FormatScoreInfo("Kestrel", "Rooftop", c.speed, c.score, c.misses, c.accuracy),
            c.expected);
    }
}

TEST(ScoreLine, AddsTheRunningTotalToTheSongsScore) {
    HudBattle hud(OpponentChart());
    // The running total is set before the load and must survive it: 1000 here plus the 234 scored
    // below must read 1,234.
    hud.Levels().currentScore = 1000;
    hud.LoadAndPlay();
    hud.Controller().score = 234;
    // The score was written straight into the field, so the line is refreshed by hand before it is
    // read.
    hud.Ui().UpdateScoreInfo();
    EXPECT_NE(hud.Ui().textInfo->GetText().find("Score:1,234 | Misses:0"), std::string::npos)
        << hud.Ui().textInfo->GetText();
}

// The stage's load sets the speed after the line is first written; the line follows it, so the
// count and the opponent's notes before the player's first hit show the song's speed, not x0.
TEST(ScoreLine, ShowsTheSongsSpeedFromTheStartCountOn) {
    // A note speed of 12 against the default 8.
    HudBattle hud(MakeChart({{1.0f, 0, false}, {2.0f, 1, false}, {3.0f, 2, true}}, 120, 4.0f));
    hud.battle.Load();
    hud.battle.Step();
    int frames = 0;
    // Music time 2.5 lies after the opponent's notes at 1 and 2 and before the player's at 3, so
    // no hit can have refreshed the line. The frame limit ends the loop if the music never gets
    // that far.
    while (hud.battle.MusicTime() < 2.5f && frames < 600) {
        const std::string line = hud.Ui().textInfo->GetText();
        ASSERT_NE(line.find("Speed:x1.5\n"), std::string::npos)
            << "frame " << frames << ": " << line;
        hud.battle.Step();
        ++frames;
    }
    EXPECT_EQ(hud.Controller().missCount, 0);
    EXPECT_EQ(hud.Controller().score, 0) << "the player's note is still to come";
}

TEST(StartCount, FiveStepsHalfASecondApartWithTheirImagesAndSounds) {
    HudBattle hud(OpponentChart());
    hud.battle.Load();
    GameUI* ui = nullptr;
    ASSERT_TRUE(hud.battle.StepUntil(
        [&] {
            // Fetched anew on each frame, since the UI may not exist until the load is done; the
            // pointer is used after the wait, which succeeds only once it is set.
            ui = hud.Controller().gameUI.Get();
            return ui && Active(ui->gStartGameCountDown);
        },
        10.0));
    // The due times below are measured from the frame on which the count appears. The first sound
    // comes half a second later, the fifth at 2.5 seconds.
    const double began = hud.battle.Now();
    ASSERT_EQ(ui->listCountDown.size(), 4u);

    // Step i shows image i - 1 (none at step 0) and plays intro(5 - i).
    for (int step = 4; step >= 0; --step) {
        // Step 4 plays intro1 and shows image 3; step 0 plays intro5, and as its image index would
        // be -1, all four images must be hidden.
        const std::string sound = "intro" + std::to_string(5 - step);
        ASSERT_TRUE(hud.battle.StepUntil([&] { return hud.host->SoundCount(sound) == 1; }, 3.0))
            << sound;
        // The wait stops on the frame that plays the sound, so the last entry recorded is the one
        // awaited.
        EXPECT_NEAR(hud.host->sounds.back().second - began, 0.5 * (5 - step), kFrameTolerance);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Active(ui->listCountDown[static_cast<std::size_t>(k)]), k == step - 1)
                << "step " << step << " image " << k;
    }
    EXPECT_FALSE(Active(ui->gStartGameCountDown)) << "the count ends with its last step";
    EXPECT_EQ(hud.host->sounds.size(), 5u);
}

TEST(WrongTaps, EachPlaysAMissSoundLookedUpOnlyBeforeTheSong) {
    // The only note is at 30 seconds, far from the taps, so every tap is a wrong one.
    HudBattle hud(MakeChart({{30.0f, 0, true}}));
    hud.LoadAndPlay();
    // The count's last sound has played.
    ASSERT_TRUE(hud.battle.StepUntil([&] { return hud.battle.MusicTime() > 0.5f; }, 5.0));
    // Baselines taken after the start count, so that only what the taps cause is compared below.
    const std::size_t lookedUp = hud.host->lookups.size();
    const std::size_t played = hud.host->sounds.size();
    constexpr int kTaps = 6;
    for (int tap = 0; tap < kTaps; ++tap) {
        hud.battle.Touches().PressLane(tap % 4);
        hud.battle.Step(2);
        hud.battle.Touches().ReleaseLane(tap % 4);
        hud.battle.Step(2);
    }
    ASSERT_EQ(hud.host->sounds.size(), played + kTaps);
    for (std::size_t i = played; i < hud.host->sounds.size(); ++i) {
        const std::string& name = hud.host->sounds[i].first;
        EXPECT_TRUE(name == "missnote1" || name == "missnote2" || name == "missnote3") << name;
    }
    // The lookup count must stand still while six sounds play, so the clips have to be held from
    // before the song.
    EXPECT_EQ(hud.host->lookups.size(), lookedUp) << "a wrong tap looked its sound up";
    for (const char* sound : {"missnote1", "missnote2", "missnote3"})
        EXPECT_GE(std::count(hud.host->lookups.begin(), hud.host->lookups.end(), sound), 1)
            << sound << " was not looked up before the song";
}

TEST(PauseMenu, PausesAndResumesAtOnceWithoutAnInterstitial) {
    HudBattle hud(OpponentChart());
    hud.LoadAndPlay();
    eng::SceneObject* panel = hud.battle.World().CreateObject("PausePanel");
    panel->SetActive(false);

    hud.Ui().OnPauseButtonClick(panel);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(hud.Controller().gameState, PAUSE);

    // The first start count has already played intro1; clearing the record makes the count below
    // cover the resume alone.
    hud.host->sounds.clear();
    hud.Ui().OnPauseScreenPlayButtonClick(panel);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(hud.Controller().gameState, PREPARING);
    // The resume counts again and then plays on.
    EXPECT_TRUE(hud.battle.StepUntil([&] { return hud.Controller().isPlaying(); }, 4.0));
    EXPECT_EQ(hud.host->SoundCount("intro1"), 1);
}

TEST(PauseMenu, WithAnInterstitialTheSongResumesOnlyWhenItCloses) {
    HudBattle hud(OpponentChart());
    hud.host->SetInterstitialShown();
    hud.LoadAndPlay();
    hud.Ui().OnPauseButtonClick(nullptr);
    hud.Ui().OnPauseScreenPlayButtonClick(nullptr);
    // The advert is held open over these frames, and the battle must stay paused for as long as it
    // is.
    hud.battle.Step(30);
    EXPECT_EQ(hud.Controller().gameState, PAUSE);
    hud.host->CloseInterstitial();
    EXPECT_EQ(hud.Controller().gameState, PREPARING);
    EXPECT_TRUE(hud.battle.StepUntil([&] { return hud.Controller().isPlaying(); }, 4.0));
}

TEST(PauseMenu, APauseDuringTheCountCountsAgainFromTheStart) {
    HudBattle hud(OpponentChart());
    hud.battle.Load();
    ASSERT_TRUE(hud.battle.StepUntil([&] { return hud.host->SoundCount("intro2") == 1; }, 10.0));
    hud.Ui().OnPauseButtonClick(nullptr);
    // Enough frames for a start that outlived the pause to show itself by changing the state.
    hud.battle.Step(120);
    EXPECT_EQ(hud.Controller().gameState, PAUSE) << "the pending start was cancelled";
    hud.Ui().OnPauseScreenPlayButtonClick(nullptr);
    ASSERT_TRUE(hud.battle.StepUntil([&] { return hud.Controller().isPlaying(); }, 6.0));
    // One intro1 comes from the interrupted count and one from the resume.
    EXPECT_EQ(hud.host->SoundCount("intro1"), 2) << "the resume counted again from its start";
}

TEST(PauseMenu, APauseDuringTheCountStopsTheCountAndHidesIt) {
    HudBattle hud(OpponentChart());
    hud.battle.Load();
    ASSERT_TRUE(hud.battle.StepUntil([&] { return hud.host->SoundCount("intro2") == 1; }, 10.0));
    eng::SceneObject* panel = hud.battle.World().CreateObject("PausePanel");
    panel->SetActive(false);
    hud.Ui().OnPauseButtonClick(panel);
    EXPECT_TRUE(panel->ActiveSelf());
    // Checked before any further step, so the click itself has to hide the count.
    EXPECT_FALSE(Active(hud.Ui().gStartGameCountDown)) << "nothing of the count over the panel";
    hud.battle.Step(120);
    EXPECT_EQ(hud.host->SoundCount("intro3"), 0) << "the count stood still while paused";
    EXPECT_FALSE(Active(hud.Ui().gStartGameCountDown));
}

TEST(PauseMenu, DuringTheCountAfterAReviveThePauseButtonDoesNothing) {
    // Forty player notes run from 0.5 to 10.25 seconds. Nobody plays them, so the misses drain the
    // health and bring the game over.
    HudBattle hud(PlayerChart(40));
    hud.LoadAndPlay();
    ASSERT_TRUE(hud.battle.StepUntil([&] { return Active(hud.Ui().gGameOver); }, 30.0));
    hud.Controller().Revival();
    hud.battle.Step(30);
    eng::SceneObject* panel = hud.battle.World().CreateObject("PausePanel");
    panel->SetActive(false);
    EXPECT_FALSE(hud.Controller().CanPause());
    hud.Ui().OnPauseButtonClick(panel);
    EXPECT_FALSE(panel->ActiveSelf()) << "no pause panel over a count that goes on";
    EXPECT_TRUE(hud.battle.StepUntil([&] { return hud.Controller().isPlaying(); }, 4.0));
    EXPECT_TRUE(hud.Controller().CanPause());
}

TEST(PauseMenu, NoPauseOnceTheGameIsOver) {
    HudBattle hud(PlayerChart(40));
    hud.LoadAndPlay();
    ASSERT_TRUE(hud.battle.StepUntil([&] { return Active(hud.Ui().gGameOver); }, 30.0));
    hud.Ui().OnPauseButtonClick(nullptr);
    EXPECT_EQ(hud.Controller().gameState, GAME_OVER);
    // The resume button must not lead out of the game-over state either.
    hud.Ui().OnPauseScreenPlayButtonClick(nullptr);
    EXPECT_EQ(hud.Controller().gameState, GAME_OVER);
}

TEST(Animations, HideTheHudShowTheSkipAndASkipShowsTheResultOnTop) {
    HudBattle hud(OpponentChart(), 4.0f);
    // The hook is set before the load so that the stage has an end animation, starting hidden, by
    // the time the song ends.
    hud.battle.customizeStage = [](MapData& stage) {
        eng::SceneObject* end = stage.GetWorld().CreateObject("EndAnimation", &stage.Owner());
        end->SetActive(false);
        stage.listEndAnimation.emplace_back(end);
    };
    hud.LoadAndPlay();
    GameUI& ui = hud.Ui();
    for (const auto& o : ui.listStartGame)
        EXPECT_TRUE(Active(o));
    EXPECT_FALSE(Active(ui.gButtonSkip));

    ASSERT_TRUE(hud.battle.StepUntil([&] { return Active(ui.gButtonSkip); }, 10.0));
    for (const auto& o : ui.listStartGame)
        EXPECT_FALSE(Active(o));
    EXPECT_FALSE(hud.Controller().tTapArea->ActiveSelf());

    // The result must be up when this call returns; no frame is stepped before the checks.
    hud.Controller().SkipAnimation();
    EXPECT_TRUE(Active(ui.gGameResult));
    EXPECT_FALSE(Active(ui.gButtonSkip));
    for (const auto& o : ui.listStartGame)
        EXPECT_FALSE(Active(o)) << "the result shown by the skip stays over the HUD";
    EXPECT_FALSE(hud.Controller().tTapArea->ActiveSelf());
}

TEST(GameOverScreen, KeepsTheScoreLineAndHandsTheStagesAnimator) {
    // The smallest controller that will do: one state with an empty clip, and the Confirm trigger
    // that the home button is expected to set. With no transitions, nothing consumes the trigger
    // before it is read.
    HudBattle hud(PlayerChart(40));
    const auto controller = eng::AnimatorController::Parse(
        R"({"parameters": [{"name": "Confirm", "type": "trigger"}],
            "clips": [{"name": "over", "frameRate": 1, "frames": []}],
            "layers": [{"name": "Base", "defaultState": "over",
                        "states": [{"name": "over", "clip": "over"}]}]})",
        "test", nullptr);
    ASSERT_TRUE(controller);
    eng::Ref<eng::Animator> custom;
    hud.battle.customizeStage = [&](MapData& stage) {
        eng::SceneObject* o = stage.GetWorld().CreateObject("CustomGameOver", &stage.Owner());
        auto* animator = o->AddComponent<eng::Animator>(controller);
        o->SetActive(false);
        stage.animCustomGameOver = animator;
        custom = animator;
    };
    hud.LoadAndPlay();
    GameUI& ui = hud.Ui();
    ASSERT_TRUE(hud.battle.StepUntil([&] { return Active(ui.gGameOver); }, 30.0));
    // Of the HUD pieces shown during the song, only the score line may remain.
    for (const auto& o : ui.listStartGame)
        EXPECT_EQ(Active(o), o.Get() == &ui.textInfo->Owner()) << o->Name();
    ASSERT_TRUE(custom);
    EXPECT_TRUE(custom->Owner().ActiveSelf());
    auto* over = ui.gGameOver->GetComponent<GameOverController>();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->animator.Get(), custom.Get());
    for (const auto& art : over->listGameOverObject)
        EXPECT_FALSE(Active(art)) << "the stage's own animation replaces the default art";

    ui.OnBtnHomeClick();
    EXPECT_TRUE(custom->GetBool("Confirm"));
    EXPECT_EQ(hud.host->SoundCount("gameOverEnd"), 1);
}

TEST(EndScreens, ReplayAndHomeRunOncePerScreen) {
    HudBattle hud(PlayerChart(40));
    hud.LoadAndPlay();
    GameUI& ui = hud.Ui();
    ASSERT_TRUE(hud.battle.StepUntil([&] { return Active(ui.gGameOver); }, 30.0));
    // The first press wins: the second replay and the home press must be ignored, which leaves a
    // single gameOverEnd.
    ui.OnBtnReplayClick();
    ui.OnBtnReplayClick();
    ui.OnBtnHomeClick();
    EXPECT_EQ(hud.host->SoundCount("gameOverEnd"), 1);
    ASSERT_TRUE(hud.Controller().loadOperation) << "the replay preloads the next battle";
    // This reference turns empty when the old controller is destroyed, which is how the test
    // notices the reload.
    const eng::Ref<GameController> before = &hud.Controller();
    eng::LogCapture log;
    ASSERT_TRUE(hud.battle.StepUntil([&] { return !before; }, 5.0)) << "the battle reloads";
    EXPECT_FALSE(log.Contains("LevelSelect")) << "home was not pressed in the end";
    EXPECT_EQ(hud.Levels().currentSongId, 1) << "replay keeps the song in free play";
}

// The harness registers no menu scenes: the way home is refused (the scene is not built), and the
// buttons that lead there must work again afterwards.
TEST(EndScreens, ARefusedWayHomeLeavesTheButtonsWorking) {
    HudBattle hud(PlayerChart(40));
    hud.LoadAndPlay();
    GameUI& ui = hud.Ui();
    ASSERT_TRUE(hud.battle.StepUntil([&] { return Active(ui.gGameOver); }, 30.0));
    EndRecorder ends;
    eng::LogCapture log;
    // The log and sound counts are cumulative, so each attempt must add exactly one refusal and
    // one sound. If the first refusal left the button locked, the second wait would run out.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        ui.OnBtnHomeClick();
        ASSERT_TRUE(hud.battle.StepUntil(
            [&] { return log.Count("is not part of the game yet") == attempt; }, 5.0))
            << "attempt " << attempt;
        EXPECT_EQ(hud.host->SoundCount("gameOverEnd"), attempt);
    }
    ui.OnPauseScreenExitButtonClick();
    ASSERT_TRUE(
        hud.battle.StepUntil([&] { return log.Count("is not part of the game yet") == 3; }, 5.0))
        << "the pause menu's exit works after two refusals";
    EXPECT_EQ(ends.outcomes, (std::vector<std::string>{"home", "home", "home"}));
}

}  // namespace
}  // namespace br::test
