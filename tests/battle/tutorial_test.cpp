// The tutorial under a scripted player: the stop at every player note, the three explanations
// once each, the opponent notes held back until the first resuming tap, and the tuning value put
// back when the battle goes.
#include <gtest/gtest.h>

#include "battle/box_base.hpp"
#include "battle/content/tutorial_templates.hpp"
#include "battle/game_ui.hpp"
#include "battle/tutorial_controller.hpp"
#include "battle_harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/button.hpp"
#include "foundation/game_config.hpp"
#include "screens/dialog.hpp"
#include "screens/dialog_templates.hpp"

namespace br::test {
namespace {

// The first story song: player notes in lanes 0 and 1, an opponent note, a player hold note.
std::string TutorialChart() {
    return MakeChart({{3.0f, 0, true},
                      {4.0f, 1, true},
                      {5.5f, 2, false},
                      {7.5f, 3, true, 1.5f},
                      {10.0f, 0, true}});
}

class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() : battle(TutorialChart(), 14.0f) {
        content::RegisterTutorialTemplates();
        RegisterDialogTemplates();
        GameConfig::isOpponentNoteInTutorial = 1;
        battle.Levels().gameMode = PlayMode::StoryMode;
        battle.Levels().currentSongId = 0;
        battle.Load();
        battle.Step();
    }

    GameController& C() { return battle.Controller(); }
    TutorialController* Tutorial() { return C().Owner().GetComponent<TutorialController>(); }
    bool Paused() { return C().gameState == PAUSE_TUTORIAL; }
    // The explanation box on show, or null.
    Dialog* OpenBox() {
        for (Dialog* box : battle.World().FindObjectsOfType<Dialog>())
            if (box->Owner().ActiveInHierarchy()) return box;
        return nullptr;
    }
    void CloseBox() {
        for (int i = 0; i < 20 && OpenBox(); ++i) {
            OpenBox()->Skip();
            battle.Step();
        }
        ASSERT_EQ(OpenBox(), nullptr);
    }
    void Tap(int lane) {
        battle.Touches().PressLane(lane);
        battle.Step();
        battle.Touches().ReleaseLane(lane);
        battle.Step();
    }
    BoxBase* Note(int lane) {
        for (const ObjectPool* pool : {&C().boxSquarePool, &C().boxSquareLongPool})
            for (const auto& r : pool->UsedObjects())
                if (r && r->ActiveInHierarchy())
                    if (BoxBase* b = r->GetComponent<BoxBase>(); b && b->lane == lane) return b;
        return nullptr;
    }

    BattleHarness battle;
};

TEST_F(TutorialTest, StopsAtEachNoteAndExplainsOnce) {
    ASSERT_NE(Tutorial(), nullptr) << "the first story song is the tutorial";
    ASSERT_TRUE(battle.StepUntil([&] { return Paused(); }, 20.0));
    EXPECT_EQ(GameConfig::isOpponentNoteInTutorial, 0) << "opponent notes wait for the first tap";
    // The first player note stands half the touch window below the line, with a hand on its lane.
    BoxBase* first = Note(0);
    ASSERT_NE(first, nullptr);
    const float line = C().TapLineY();
    EXPECT_LE(first->GetTransform().Position().y, line - GameConfig::offsetBoxTouch * 0.5f);
    eng::SceneObject* hand = Tutorial()->currentHint.Get();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->Name(), TutorialController::kHandTemplate);
    EXPECT_NEAR(hand->GetTransform().Position().x, first->GetTransform().Position().x, 1e-4f);
    EXPECT_NEAR(hand->GetTransform().Position().y, line, 1e-4f);
    const float stoppedAt = battle.MusicTime();
    battle.Step(30);
    EXPECT_NEAR(battle.MusicTime(), stoppedAt, 1e-3f) << "the song waits for the tap";

    Tap(0);
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(first->isTouched);
    EXPECT_FALSE(Tutorial()->currentHint) << "the hand goes with the tap";
    EXPECT_EQ(GameConfig::isOpponentNoteInTutorial, 1);

    // Every player note stops the song, not only the first.
    ASSERT_TRUE(battle.StepUntil([&] { return Paused(); }, 5.0));
    ASSERT_NE(Note(1), nullptr);
    Tap(1);
    EXPECT_FALSE(Paused());

    // The opponent's note, now shown, is explained once it reaches the line.
    ASSERT_TRUE(battle.StepUntil([&] { return Paused(); }, 5.0));
    EXPECT_TRUE(Tutorial()->opponentHintShown);
    ASSERT_NE(OpenBox(), nullptr);
    EXPECT_EQ(Tutorial()->currentHint->Name(), TutorialController::kWarningTemplate);
    CloseBox();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Tutorial()->currentHint);

    // The hold note: its own explanation; a tap on it while the box is open ends the pause and
    // takes the marker away, and the box stays until it is closed.
    ASSERT_TRUE(battle.StepUntil([&] { return Paused(); }, 5.0));
    EXPECT_TRUE(Tutorial()->longNoteHintShown);
    Dialog* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->dialogTextId, TutorialController::kLongNoteText);
    EXPECT_EQ(box->Speaker(), "coach_pip");
    battle.Touches().PressLane(3);
    battle.Step(2);
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Tutorial()->currentHint);
    EXPECT_NE(OpenBox(), nullptr);
    battle.Step(40);
    battle.Touches().ReleaseLane(3);
    CloseBox();

    // A wrong tap explains itself once; the next one does not stop the song.
    ASSERT_FALSE(Paused());
    Tap(2);
    EXPECT_TRUE(Tutorial()->wrongTapHintShown);
    EXPECT_TRUE(Paused());
    box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->dialogTextId, TutorialController::kWrongTapText);
    CloseBox();
    EXPECT_FALSE(Paused());
    Tap(2);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(OpenBox(), nullptr);
}

TEST_F(TutorialTest, TheSkipButtonEndsTheTeachingAndTheSongPlaysOn) {
    ASSERT_TRUE(battle.StepUntil([&] { return Paused(); }, 20.0));
    eng::SceneObject* skip = C().gameUI->gButtonSkipTutorial.Get();
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(skip->ActiveInHierarchy()) << "the tutorial song shows its skip button";
    skip->GetComponent<eng::ui::Button>()->onClick.Invoke();
    battle.Step();
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Tutorial()->currentHint);
    EXPECT_FALSE(skip->ActiveSelf());
    EXPECT_EQ(GameConfig::isOpponentNoteInTutorial, 1) << "the opponent's notes show again";
    // No more stops or explanations for the rest of the song.
    for (int i = 0; i < 600; ++i) {
        battle.Step();
        ASSERT_FALSE(Paused()) << "stopped again after " << i << " frames";
        ASSERT_EQ(OpenBox(), nullptr);
    }
}

TEST_F(TutorialTest, NothingHappensWhileThePauseMenuIsUp) {
    ASSERT_TRUE(battle.StepUntil([&] { return C().isPlaying(); }, 10.0));
    C().PauseGame();
    battle.Step(400);
    EXPECT_EQ(C().gameState, PAUSE);
    EXPECT_FALSE(Tutorial()->currentHint);
}

TEST_F(TutorialTest, QuittingPartWayLeavesTheTuningAsItWas) {
    GameConfig::isOpponentNoteInTutorial = 1;
    ASSERT_TRUE(battle.StepUntil([&] { return Paused(); }, 20.0));
    ASSERT_EQ(GameConfig::isOpponentNoteInTutorial, 0);
    battle.Levels().gameMode = PlayMode::FreePlay;  // the next battle is no tutorial
    battle.World().LoadScene(kBattleSceneName);     // this one goes, as on a way home
    battle.Step(2);
    EXPECT_EQ(GameConfig::isOpponentNoteInTutorial, 1);
}

}  // namespace
}  // namespace br::test
