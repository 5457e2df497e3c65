// Running tweens: time per frame for many tweens, and allocations per frame (which must stay 0).
#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"

// Each object gets a sequence that moves and shakes together for 0.5 s, fires a callback, then
// scales for 0.5 s. The timed loop only steps the world, while the heap counter is read before and
// after it.
static void BM_RunningTweens(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    eng::World world;
    eng::TweenManager tweens(world);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* o = world.CreateObject("o");
        auto seq = tweens.Sequence();
        seq.Append(tweens.Move(o->GetTransform(), {1, 2, 0}, 0.5f))
            .Join(tweens.ShakeRotation(o->GetTransform(), 0.5f, 20))
            .AppendCallback([] {})
            .Append(tweens.Scale(o->GetTransform(), 2.0f, 0.5f));
        // One pass lasts a second, 60 steps, so without loops later iterations would step finished
        // tweens.
        seq.SetLoops(-1, eng::LoopType::Yoyo);
    }
    world.Step(1.0 / 60);  // everything starts (start values read) in the first frame
    // Read after the first step, so set-up and start costs stay out of the count.
    long before = gAllocations.load();
    long frames = 0;
    for (auto _ : state) {
        world.Step(1.0 / 60);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RunningTweens)->Arg(100)->Arg(1000);

BENCHMARK_MAIN();
