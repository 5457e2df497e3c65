// The battle's note and hit effect pools: made whole before the song starts from the chart's
// densest passage, never grown by play, and still showing every note and hit when they run out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/auto_player.hpp"
#include "battle/box_base.hpp"
#include "battle/note_mapping_data.hpp"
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

TEST(NotePools, TaggedNotesHavePoolsMadeBeforeTheSongThatNeverGrow) {
    // Three chords of four tagged notes (the opponent's, which play themselves), a tagged note
    // whose tag has no template and a plain one.
    // Longer than a short string, so that a note taking the tag would need room of its own.
    const std::string spark = R"("note_tag":"a spark with a long name")";
    const std::string unknown = R"("note_tag":"no such template")";
    std::vector<NoteSpec> notes;
    std::vector<std::string> tags;
    auto chord = [&](float time) {
        for (int lane = 0; lane < 4; ++lane) {
            notes.push_back({time, lane, false});
            tags.push_back(spark);
        }
    };
    chord(3.0f);
    chord(3.2f);
    notes.push_back({4.0f, 1, true});
    tags.push_back(unknown);
    notes.push_back({5.0f, 2, true});
    tags.push_back({});
    chord(6.0f);
    std::string chart = MakeChart(notes);
    const std::string plain = R"("note_tag":"")";
    std::size_t at = 0;
    for (const std::string& tag : tags) {
        at = chart.find(plain, at);
        ASSERT_NE(at, std::string::npos);
        if (!tag.empty()) chart.replace(at, plain.size(), tag);
        at += tag.empty() ? plain.size() : tag.size();
    }
    BattleHarness battle(chart, 10.0f);
    battle.customizeStage = [](MapData& stage) {
        auto mapping = std::make_shared<NoteMappingData>();
        const eng::Template* note = eng::TemplateLibrary::Find("battle/shortNote");
        ASSERT_NE(note, nullptr);
        for (int id = 0; id < 4; ++id)
            mapping->listNotePrefab.push_back({id, "a spark with a long name", *note});
        stage.noteMappingData = mapping;
    };
    StartWithBot(battle);
    GameController& c = battle.Controller();
    ASSERT_TRUE(c.specialBoxPoolHash.contains("a spark with a long name"));
    EXPECT_FALSE(c.specialBoxPoolHash.contains("no such template"));
    const ObjectPool& sparks = c.specialBoxPoolHash.find("a spark with a long name")->second;
    // Two chords 0.2 s apart are on screen together.
    EXPECT_GE(sparks.Size(), 8u);
    const std::size_t made = sparks.Size();
    const Sizes before = PoolSizes(c);
    battle.StepUntil([&] { return c.gameState == PRE_GAME_OVER; });
    EXPECT_EQ(c.boxCount, 14);
    EXPECT_EQ(c.missCount, 0);
    EXPECT_EQ(sparks.Size(), made);
    EXPECT_TRUE(PoolSizes(c) == before);
}

}  // namespace
}  // namespace br::test
