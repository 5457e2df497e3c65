// Drawing the battle in a window, as a player sees it: the largest stage of the game with the
// bot playing, in a 540 x 960 window (run under xvfb-run -a where there is no display). A machine
// without a graphics device draws it on the game's software canvas, in bands side by side.
// - BM_BattleDrawInAWindow: milliseconds of the render phase per frame (drawing the frame and
//   showing it), mean and longest, from two seconds into the song ("draw_ms", "longest_draw_ms";
//   a frame at 60 per second has 16.7 ms in all). "software" is 1 when the frame was drawn on the
//   canvas, 0 on a graphics device.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "battle/game_controller.hpp"
#include "battle/music_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/display.hpp"
#include "platform/app/app_services.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kSong = "salt_and_thunder";

float SongTime() {
    br::GameController* battle = br::GameController::THIS.Get();
    if (!battle || !battle->isPlaying()) return -1.0f;
    br::MusicController* music = battle->musicController.Get();
    return music ? music->GetCurrentTimePlay() : -1.0f;
}

void BM_BattleDrawInAWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    eng::Log::SetLevel(eng::LogLevel::Warning);
    const float quitAt = std::getenv("BR_BENCH_BRIEF") ? 8.0f : 40.0f;
    double total = 0, longest = 0;
    long frames = 0;
    bool software = false;
    for (auto _ : state) {
        const fs::path data = fs::temp_directory_path() / ("br_draw_" + std::to_string(::getpid()));
        std::string error;
        auto cl = br::ParseCommandLine(
            {"--song", kSong, "--autoplay", "--frames", "20000", "--data-dir", data.string()},
            error);
        br::GameApp app(*cl);
        Clock::time_point start;
        bool measuring = false;
        // The program's own render hook comes after this one, and the end of the frame after it.
        app.GetWorld().AddHook(eng::FramePhase::Render, [&] {
            const float time = SongTime();
            measuring = time > 2.0f;
            if (time > quitAt) plat::App().Quit();
            start = Clock::now();
        });
        app.GetWorld().AddHook(eng::FramePhase::EndOfFrame, [&] {
            if (!measuring) return;
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            total += ms;
            longest = std::max(longest, ms);
            ++frames;
            if (eng::Display* display = app.GetDisplay())
                software = display->GetRenderer().Device() == nullptr;
        });
        app.Run();
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }
    if (frames == 0) {
        state.SkipWithError("no frame of the song was drawn");
        return;
    }
    state.counters["draw_ms"] = total / static_cast<double>(frames);
    state.counters["longest_draw_ms"] = longest;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["software"] = software ? 1 : 0;
}
BENCHMARK(BM_BattleDrawInAWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
