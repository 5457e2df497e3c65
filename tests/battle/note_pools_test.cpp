// The battle's note and hit effect pools: made whole before the song starts from the chart's
// densest passage, never grown by play, and still showing every note and hit when they run out.
#include <gtest/gtest.h>

#include "battle/auto_player.hpp"
#include "battle/box_base.hpp"
#include "battle_harness.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/particle_burst.hpp"

namespace br::test {
namespace {

// A sparse start, then a second of 16 notes (two chords of four and eight singles), with two holds.
std::string DenseChart() {
    std::vector<NoteSpec> notes = {{3.0f, 0, true}, {4.0f, 1, false}, {5.0f, 2, true, 0.5f}};
    for (int lane = 0; lane < 4; ++lane) {
        notes.push_back({6.0f, lane, true});
        notes.push_back({6.5f, lane, true});
    }
    for (int i = 0; i < 8; ++i)
        notes.push_back({6.6f + 0.05f * static_cast<float>(i), i % 4, i % 2 == 0});
    notes.push_back({8.0f, 3, true, 0.6f});
    return MakeChart(notes);
}

struct Sizes {
    std::size_t shortNotes, longNotes, effects;
    bool operator==(const Sizes&) const = default;
};

Sizes PoolSizes(const GameController& c) {
    return {c.boxSquarePool.Size(), c.boxSquareLongPool.Size(), c.touchEffectPool.Size()};
}

void StartWithBot(BattleHarness& battle) {
    battle.Load();
    battle.Step();
    battle.World().CreateObject("bot")->AddComponent<AutoPlayer>(battle.Touches());
    battle.StepUntil([&] { return battle.Controller().isPlaying(); });
}

TEST(NotePools, AreMadeBeforeTheSongAndNeverGrowInPlay) {
    eng::LogCapture log;
    BattleHarness battle(DenseChart(), 10.0f);
    StartWithBot(battle);
    GameController& c = battle.Controller();
    const Sizes before = PoolSizes(c);
    // The densest second holds 16 notes and 12 player hits, made well before they are due.
    EXPECT_GE(before.shortNotes, 16u);
    EXPECT_GE(before.longNotes, 1u);
    EXPECT_GE(before.effects, 8u);
    battle.StepUntil([&] { return c.gameState == PRE_GAME_OVER; });
    EXPECT_EQ(c.boxCount, 20);
    EXPECT_EQ(c.missCount, 0);
    EXPECT_TRUE(PoolSizes(c) == before);
    EXPECT_FALSE(log.Contains("grows in play"));
}

TEST(NotePools, AnEmptiedEffectPoolStillShowsTheHitAndSaysSo) {
    eng::LogCapture log;
    BattleHarness battle(DenseChart(), 10.0f);
    StartWithBot(battle);
    GameController& c = battle.Controller();
    c.touchEffectPool.DestroyAll();
    battle.StepUntil([&] { return c.perfectCount > 0; });
    int bursting = 0;
    for (const auto& effect : c.touchEffectPool.UsedObjects())
        if (const auto* burst = effect ? effect->GetComponent<eng::ParticleBurst>() : nullptr)
            bursting += burst->IsPlaying();
    EXPECT_EQ(bursting, 1);
    EXPECT_TRUE(log.Contains("Game :: the hit effect pool grows in play"));
}

}  // namespace
}  // namespace br::test
