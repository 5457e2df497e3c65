// The free-play list while it scrolls through 2,000 songs on the real "LevelSelect" scene: the
// cost of a frame's update and layout, without drawing (goal: under 0.5 ms), and the heap
// allocations per frame once every row kind has been shown (goal: none; the "allocs_per_frame"
// counter).
#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "engine/core/log.hpp"
#include "screens/free_play_world.hpp"

namespace {

using br::testing::FreePlayWorld;

constexpr int kRows = 2000;
// About a row every 13 frames: a brisk, steady scroll.
constexpr float kStep = 30;

struct QuietLog {
    QuietLog() { eng::Log::SetLevel(eng::LogLevel::Warning); }
    ~QuietLog() { eng::Log::SetLevel(eng::LogLevel::Info); }
};

void BM_ScrollTwoThousandRows(benchmark::State& state) {
    QuietLog quiet;
    FreePlayWorld w(br::testing::NumberedSongs(kRows));
    // Unlocked and locked rows alternate in runs, with a notice row among them.
    for (int i = 0; i < kRows; ++i)
        if (i % 7 < 4) w.Unlock("s" + std::to_string(i));
    w.Prefs().SetInt("unlock_song_s5", 0);
    w.Open();
    eng::ui::ListView& view = w.View();
    float position = 0;
    auto frame = [&] {
        position += kStep;
        if (position > view.ScrollSize()) position = 0;
        view.SetScrollPosition(position);
        w.screens.Frame();
    };
    // One pass over a stretch of the list first, so that the recycled cells exist.
    for (int i = 0; i < 600; ++i)
        frame();
    const long before = gAllocations.load();
    for (auto _ : state)
        frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["cells"] = view.CellsCreated();
}
BENCHMARK(BM_ScrollTwoThousandRows)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
