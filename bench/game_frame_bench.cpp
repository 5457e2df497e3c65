// The whole game's frame as a player runs it, on the real stage of a song (layers, parallax,
// characters, HUD, adverts, services), with the autoplay bot:
// - BM_SteadyPlayAllocations, headless, and BM_SteadyPlayAllocationsInAWindow, drawn in a window
//   (run under xvfb-run -a where there is no display): heap allocations per frame over the whole
//   song while it plays (a frame counts when the song plays at its start and at the next frame's
//   start, so the song's start and end are left out), hits, misses, popups, the
//   health bar, the score line, the opponent, the camera and the stage included (target: 0;
//   "allocs_per_frame", "allocating_frames" for how many frames allocated at all and
//   "most_allocs_in_a_frame"). Only the program's own allocations count: the graphics driver's
//   come from the C allocator. With BR_BENCH_TRACE_ALLOCATIONS set, each allocation from the start
//   of a counted frame writes its call stack (allocation_counter.hpp).
// - BM_BattleLoadLongestFrame, in a window (run under xvfb-run -a where there is no display):
//   the longest frame, in milliseconds, from the battle's load until its first note can be hit,
//   with the loading overlay on screen (target: no frame over 50 ms; "longest_frame_ms", and
//   "frames_over_50ms", steadier than the longest alone when comparing runs on a busy machine).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "battle/auto_player.hpp"
#include "battle/game_controller.hpp"
#include "battle/music_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "platform/app/app_services.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSong = "rooftop_static";

struct DataFolder {
    fs::path path = fs::temp_directory_path() / ("br_game_frame_" + std::to_string(::getpid()));
    ~DataFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

br::GameController* Battle() {
    return br::GameController::THIS.Get();
}

// Seconds into the song, or a negative number while there is no song playing.
float SongTime() {
    br::GameController* battle = Battle();
    if (!battle || !battle->isPlaying()) return -1.0f;
    br::MusicController* music = battle->musicController.Get();
    return music ? music->GetCurrentTimePlay() : -1.0f;
}

// The bot looks away for the first half second of every four, so that the song has misses too:
// notes passing the line, the combo broken, the health bar going down.
void LookAway(eng::Ref<br::AutoPlayer>& bot, float songTime) {
    if (songTime < 0.0f) return;
    if (!bot) bot = eng::World::Current()->FindObjectOfType<br::AutoPlayer>();
    if (br::AutoPlayer* player = bot.Get()) player->SetEnabled(std::fmod(songTime, 4.0f) > 0.5f);
}

void SteadyPlay(benchmark::State& state, bool window) {
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    eng::Log::SetLevel(eng::LogLevel::Warning);
    long frames = 0, allocations = 0, allocatingFrames = 0, most = 0, misses = 0;
    for (auto _ : state) {
        DataFolder data;
        std::string error;
        std::vector<std::string> args = {"--song", kSong,        "--autoplay",      "--frames",
                                         "20000",  "--data-dir", data.path.string()};
        if (!window) args.insert(args.begin(), "--headless");
        auto cl = br::ParseCommandLine(args, error);
        br::GameApp app(*cl);
        long before = -1;
        eng::Ref<br::AutoPlayer> bot;
        // A window run stops before the song's end, where the program ends its window itself.
        const bool brief = std::getenv("BR_BENCH_BRIEF") != nullptr;
        const float quitAt = brief ? 12.0f : window ? 90.0f : 1e9f;
        // Measured from one frame's start to the next one's: the whole frame.
        app.GetWorld().AddHook(eng::FramePhase::Input, [&] {
            const long now = gAllocations.load();
            const float time = SongTime();
            const bool steady = time >= 0.0f;
            if (before >= 0 && steady) {
                ++frames;
                allocations += now - before;
                allocatingFrames += now > before;
                most = std::max(most, now - before);
                TraceFrame(time, now - before);
            }
            LookAway(bot, time);
            TraceAllocations(steady);
            before = steady ? gAllocations.load() : -1;
            if (time > quitAt) plat::App().Quit();
            if (const br::GameController* battle = Battle()) misses = battle->missCount;
        });
        app.Run();
        TraceAllocations(false);
    }
    if (frames == 0) {
        state.SkipWithError("no frame of steady play");
        return;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames);
    state.counters["most_allocs_in_a_frame"] = static_cast<double>(most);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["misses"] = static_cast<double>(misses);
}
void BM_SteadyPlayAllocations(benchmark::State& state) {
    SteadyPlay(state, false);
}
BENCHMARK(BM_SteadyPlayAllocations)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_SteadyPlayAllocationsInAWindow(benchmark::State& state) {
    SteadyPlay(state, true);
}
BENCHMARK(BM_SteadyPlayAllocationsInAWindow)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

void BM_BattleLoadLongestFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    eng::Log::SetLevel(eng::LogLevel::Warning);
    constexpr double kGoalMs = 50.0;
    double longest = 0;
    long loadFrames = 0, overGoal = 0;
    for (auto _ : state) {
        DataFolder data;
        std::string error;
        auto cl = br::ParseCommandLine(
            {"--song", kSong, "--autoplay", "--frames", "3000", "--data-dir", data.path.string()},
            error);
        br::GameApp app(*cl);
        using Clock = std::chrono::steady_clock;
        Clock::time_point last{};
        app.GetWorld().AddHook(eng::FramePhase::Input, [&] {
            const Clock::time_point now = Clock::now();
            if (last != Clock::time_point{}) {
                const double ms = std::chrono::duration<double, std::milli>(now - last).count();
                longest = std::max(longest, ms);
                overGoal += ms > kGoalMs;
                ++loadFrames;
            }
            last = now;
            if (SongTime() > 0.5f) plat::App().Quit();
        });
        app.Run();
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames_over_50ms"] = static_cast<double>(overGoal);
    state.counters["load_frames"] = static_cast<double>(loadFrames);
}
BENCHMARK(BM_BattleLoadLongestFrame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
