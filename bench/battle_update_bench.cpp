// The battle's update cost per frame, without drawing, on the real engine with the silent mixer
// and the autoplay bot: for the densest chart of the game and for a synthetic chart of 30 notes a
// second (target: under 0.2 ms a frame), and how many times faster than real time a whole song
// plays headless (target: 60x or more; the "x_realtime" counter). Both frame benchmarks count
// heap allocations per frame of steady play, hits, misses and combo popups included (target: 0;
// the "allocs_per_frame" counter, "allocating_frames" for how many frames allocated at all and
// "most_allocs_in_a_frame" for the most one frame made).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "../tests/battle/battle_harness.hpp"
#include "allocation_counter.hpp"
#include "battle/auto_player.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"

namespace {

using br::test::BattleHarness;

std::string DensestChart() {
    std::ifstream file(std::string(BR_SOURCE_ASSETS_DIR) + "/Level/rooftop_static-hard.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// 30 notes a second for a minute: player and opponent phrases of two seconds in turn, a hold
// note in every tenth place.
std::string SyntheticChart() {
    std::vector<br::test::NoteSpec> notes;
    for (int i = 0; i < 30 * 60; ++i) {
        const float time = 2.0f + static_cast<float>(i) / 30.0f;
        const bool player = (i / 60) % 2 == 0;
        notes.push_back({time, i % 4, player, i % 10 == 0 ? 0.1f : 0.0f});
    }
    return br::test::MakeChart(notes, 150);
}

struct QuietLog {
    QuietLog() { eng::Log::SetLevel(eng::LogLevel::Warning); }
    ~QuietLog() { eng::Log::SetLevel(eng::LogLevel::Info); }
};

void StartPlaying(BattleHarness& battle) {
    battle.Load();
    battle.Step();
    battle.World().CreateObject("bot")->AddComponent<br::AutoPlayer>(battle.Touches());
    battle.StepUntil([&] { return battle.MusicTime() > 1.0f; });
}

void FramesOf(benchmark::State& state, const std::string& chart, float songSeconds) {
    QuietLog quiet;
    BattleHarness battle(chart, songSeconds);
    StartPlaying(battle);
    long allocations = 0, allocatingFrames = 0, most = 0;
    TraceAllocations(true);
    for (auto _ : state) {
        const long before = gAllocations.load();
        battle.Step();
        const long made = gAllocations.load() - before;
        allocations += made;
        allocatingFrames += made > 0;
        most = std::max(most, made);
    }
    TraceAllocations(false);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["most_allocs_in_a_frame"] = static_cast<double>(most);
    state.counters["misses"] = battle.Controller().missCount;
    state.counters["notes"] = battle.Controller().boxCount;
}

void BM_FrameDensestChart(benchmark::State& state) {
    FramesOf(state, DensestChart(), 112.0f);
}
BENCHMARK(BM_FrameDensestChart)->Iterations(6000)->Unit(benchmark::kMicrosecond);

void BM_FrameThirtyNotesASecond(benchmark::State& state) {
    FramesOf(state, SyntheticChart(), 63.0f);
}
BENCHMARK(BM_FrameThirtyNotesASecond)->Iterations(3300)->Unit(benchmark::kMicrosecond);

void BM_WholeSongHeadless(benchmark::State& state) {
    QuietLog quiet;
    const std::string chart = DensestChart();
    double songSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        BattleHarness battle(chart, 112.0f);
        const auto begin = std::chrono::steady_clock::now();
        StartPlaying(battle);
        battle.StepUntil([&] { return battle.Controller().gameState == br::PRE_GAME_OVER; });
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        songSeconds += battle.Now();
    }
    state.counters["x_realtime"] = songSeconds / wallSeconds;
}
BENCHMARK(BM_WholeSongHeadless)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
