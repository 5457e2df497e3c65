// Timed triggers, random picks, contacts and note events on a real battle: when each fires on the
// song clock, across a pause, a seek and a revive, and what a note event takes over from a hit.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/box_base.hpp"
#include "battle/collider_detector.hpp"
#include "battle/event_handler.hpp"
#include "battle/health_bar.hpp"
#include "battle/logic_trigger.hpp"
#include "battle/time_music_trigger.hpp"
#include "battle_harness.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"

namespace br::test {
namespace {

// Notes down the song time of every trigger.
class Recorder : public DoTrigger {
public:
    std::shared_ptr<std::vector<float>> times = std::make_shared<std::vector<float>>();
    void Trigger() override {
        const GameController* c = GameController::THIS.Get();
        times->push_back(c ? c->musicController->GetCurrentTimePlay() : -1.0f);
    }
};

// A stage with one timed trigger at `time`; the song times at which it fired.
std::shared_ptr<std::vector<float>> AddRecordedTrigger(BattleHarness& battle, float time) {
    auto fired = std::make_shared<std::vector<float>>();
    battle.customizeStage = [fired, time](MapData& stage) {
        eng::SceneObject* holder = stage.GetWorld().CreateObject("moment", &stage.Owner());
        auto* recorder = holder->AddComponent<Recorder>();
        recorder->times = fired;
        auto* moment = holder->AddComponent<TimeMusicTrigger>();
        moment->timeTrigger = time;
        moment->listTrigger = {recorder};
    };
    return fired;
}

class TimedTriggerBorder : public ::testing::TestWithParam<float> {};

// It fires in the first frame whose song time is past its time, never at the time itself, once.
TEST_P(TimedTriggerBorder, FiresInTheFirstFrameAfterItsTime) {
    const float at = GetParam();
    BattleHarness battle(MakeChart({{6.0f, 0, true}}), 8.0f);
    const auto fired = AddRecordedTrigger(battle, at);
    battle.Load();
    float before = -1.0f;
    ASSERT_TRUE(battle.StepUntil([&] {
        if (fired->empty()) before = battle.MusicTime();
        return !fired->empty();
    }));
    EXPECT_LE(before, at);
    EXPECT_GT(fired->front(), at);
    EXPECT_LT(fired->front(), at + 2.0f * BattleHarness::kFrame + 1e-3f);
    battle.Step(120);
    EXPECT_EQ(fired->size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Times, TimedTriggerBorder, ::testing::Values(0.0f, 0.5f, 2.25f));

// The song clock rules, not the frame clock: a paused song holds the trigger back; a seek past its
// time fires it even while paused; a seek back does not fire it again.
TEST(TimedTrigger, FollowsTheSongClockThroughPauseAndSeek) {
    BattleHarness battle(MakeChart({{9.0f, 0, true}}), 12.0f);
    const auto fired = AddRecordedTrigger(battle, 5.0f);
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.MusicTime() > 1.0f; }));
    battle.Controller().PauseGame();
    battle.Step(600);  // ten seconds of frames
    EXPECT_TRUE(fired->empty());
    battle.Music().SetTimePlayMusic(6.0f);
    battle.Step(2);
    ASSERT_EQ(fired->size(), 1u);
    EXPECT_NEAR(fired->front(), 6.0f, 0.05f);
    battle.Music().SetTimePlayMusic(1.0f);
    battle.Controller().ResumeGame();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.MusicTime() > 5.5f; }));
    EXPECT_EQ(fired->size(), 1u);
}

// After a revive the song goes on from where it stopped, and a trigger due later still fires.
TEST(TimedTrigger, FiresAfterARevive) {
    BattleHarness battle(MakeChart({{1.0f, 0, true}, {1.5f, 1, true}, {9.0f, 2, true}}), 14.0f);
    const auto fired = AddRecordedTrigger(battle, 7.0f);
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.MusicTime() > 3.0f; }));
    battle.Controller().PreGameOver();
    const float stopped = battle.MusicTime();
    battle.Step(120);
    EXPECT_NEAR(battle.MusicTime(), stopped, 0.02f);
    battle.Controller().Revival();
    ASSERT_TRUE(battle.StepUntil([&] { return !fired->empty(); }, 20.0));
    EXPECT_GT(fired->front(), 7.0f);
    EXPECT_LT(fired->front(), 7.1f);
}

// A count above the list fires every effect once, in some order, and shrinks to the list.
TEST(TimedTrigger, RandomCountLargerThanTheListFiresAllAndShrinks) {
    BattleHarness battle(MakeChart({{4.0f, 0, true}}), 6.0f);
    eng::Ref<TimeMusicTrigger> moment;
    std::vector<std::shared_ptr<std::vector<float>>> fired;
    battle.customizeStage = [&](MapData& stage) {
        eng::SceneObject* holder = stage.GetWorld().CreateObject("moment", &stage.Owner());
        moment = holder->AddComponent<TimeMusicTrigger>();
        moment->timeTrigger = 0.5f;
        moment->numTriggerRandom = 5;
        for (int i = 0; i < 3; ++i) {
            auto* recorder = holder->AddComponent<Recorder>();
            moment->listTrigger.emplace_back(recorder);
            fired.push_back(recorder->times);
        }
    };
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return moment && moment->isTriggered; }));
    for (const auto& times : fired)
        EXPECT_EQ(times->size(), 1u);
    EXPECT_EQ(moment->numTriggerRandom, 3);
}

// Only the detector that lists the other's id fires.
TEST(ColliderDetectorTest, OnlyTheListingSideFires) {
    eng::World world;
    eng::Physics2D physics(world);
    auto* a = world.CreateObject("a");
    auto* b = world.CreateObject("b");
    for (auto* o : {a, b}) {
        auto* box = o->AddComponent<eng::BoxCollider2D>();
        box->isTrigger = true;
    }
    auto* da = a->AddComponent<ColliderDetector>();
    auto* db = b->AddComponent<ColliderDetector>();
    da->myID = "comet";
    db->myID = "lamp";
    db->otherIDs = {"comet"};
    auto* ra = a->AddComponent<Recorder>();
    auto* rb = b->AddComponent<Recorder>();
    da->triggers = {ra};
    db->triggers = {rb};
    b->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(rb->times->empty());
    b->GetTransform().SetPosition({0.2f, 0.0f, 0.0f});
    world.Step(1.0 / 60.0);
    EXPECT_TRUE(ra->times->empty());
    EXPECT_EQ(rb->times->size(), 1u);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(rb->times->size(), 1u);  // entering, not staying
}

// A note event bound to a player note fires when the note is hit, takes over its health gain,
// and waits its delay; only the first of two matching events fires; an opponent hit needs an
// event for the opponent's side.
TEST(NoteEvents, AHitRunsTheFirstMatchingEventAfterItsDelayInsteadOfTheHealthGain) {
    BattleHarness battle(MakeChart({{2.0f, 1, true}, {3.0f, 2, false}}), 6.0f);
    auto calls = std::make_shared<std::vector<std::string>>();
    battle.customizeStage = [calls](MapData& stage) {
        auto* events =
            stage.GetWorld().CreateObject("events", &stage.Owner())->AddComponent<EventHandler>();
        const auto item = [&](int id, bool player, float delay, std::string name) {
            NoteEventItem e;
            e.eventType = NoteEventType::TOUCHED_NOTE;
            e.noteID = id;
            e.mustHitSection = player;
            e.delayTime = delay;
            e.onTrigger.AddListener([calls, name] { calls->push_back(name); });
            return e;
        };
        events->noteEvents = {item(1, true, 0.5f, "player late"), item(1, true, 0.0f, "second"),
                              item(2, true, 0.0f, "wrong side"), item(2, false, 0.0f, "opponent")};
    };
    battle.Load();
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Controller().isPlaying(); }));
    const int health = battle.Controller().healthBar->currentHealth;
    ASSERT_TRUE(battle.StepUntil([&] { return battle.MusicTime() >= 2.0f; }));
    battle.Touches().PressLane(1);
    battle.Step();
    battle.Touches().ReleaseLane(1);
    battle.Step();
    EXPECT_EQ(battle.Controller().touchStateCounts[0], 1);
    EXPECT_TRUE(calls->empty());
    EXPECT_EQ(battle.Controller().healthBar->currentHealth, health);
    battle.Step(static_cast<int>(0.5 / BattleHarness::kFrame) + 1);
    ASSERT_TRUE(battle.StepUntil([&] { return calls->size() >= 2; }, 3.0));
    EXPECT_EQ(*calls, (std::vector<std::string>{"player late", "opponent"}));
}

}  // namespace
}  // namespace br::test
