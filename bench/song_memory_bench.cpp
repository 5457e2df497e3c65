// The game's memory over whole songs, headless, on the largest song of the game (the one with the
// longest instrumental): the peak resident set of a run of one song, and of ten songs in a row
// through the battle's next song (the result panel's "next"), with the resident set at the end of
// the first and of the last song, which must not grow (target: a peak of 150 MB or less). Each
// run is a child process of its own, so that its peak is its own. BR_BENCH_BRIEF plays two songs
// in a row instead of ten.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/battle_run.hpp"
#include "app/command_line.hpp"
#include "app/game_app.hpp"
#include "battle/game_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "platform/app/app_services.hpp"

namespace {

namespace fs = std::filesystem;

double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// The song of the list with the largest instrumental file among the asset roots.
std::string LargestSong() {
    // The game sets its asset roots when it starts; the list is read here before any game runs.
    eng::Resources::SetRoots({BR_SOURCE_ASSETS_DIR, BR_BUILD_ASSETS_DIR});
    std::string best;
    std::uintmax_t bestSize = 0;
    for (const auto& song : br::LoadSongList()) {
        for (const char* root : {BR_SOURCE_ASSETS_DIR, BR_BUILD_ASSETS_DIR}) {
            std::error_code ec;
            const auto size =
                fs::file_size(fs::path(root) / "MusicData" / (song->id + "_Inst.mp3"), ec);
            if (!ec && size > bestSize) {
                bestSize = size;
                best = song->id;
            }
        }
    }
    return best;
}

struct Run {
    double peakMegabytes = 0;
    double firstSongMegabytes = 0;
    double lastSongMegabytes = 0;
    int songs = 0;
};

// Child: plays `songs` songs from `song` on, each next one through the battle's next level, and
// writes the resident set at the end of each song to `report`.
[[noreturn]] void PlaySongs(const std::string& song, int songs, int report) {
    const fs::path data =
        fs::temp_directory_path() / ("br_song_memory_" + std::to_string(getpid()));
    std::string error;
    // A bound on the run, well past the songs' length, so that a run that goes wrong ends.
    const std::string frames = std::to_string(songs * 30000);
    auto cl = br::ParseCommandLine({"--headless", "--song", song, "--autoplay", "--frames", frames,
                                    "--data-dir", data.string()},
                                   error);
    if (!cl) std::_Exit(3);
    std::freopen("/dev/null", "w", stdout);  // the result lines
    eng::Log::SetLevel(eng::LogLevel::Warning);
    int ended = 0;
    eng::Ref<br::GameController> finished;
    bool wrapped = false;
    {
        br::GameApp app(*cl);
        app.GetWorld().AddHook(eng::FramePhase::Input, [&] {
            if (!wrapped && br::GameController::onBattleEnded) {
                wrapped = true;
                auto previous = br::GameController::onBattleEnded;
                br::GameController::onBattleEnded =
                    [previous, &finished](br::GameController& c, std::string_view outcome) {
                        previous(c, outcome);
                        finished = &c;
                    };
            }
            br::GameController* controller = finished.Get();
            if (!controller) return;
            finished = nullptr;
            const double resident = ResidentMegabytes();
            (void)!write(report, &resident, sizeof resident);
            if (++ended >= songs)
                plat::App().Quit();
            else
                controller->NextLevel();
        });
        app.Run();
    }
    fs::remove_all(data);
    std::_Exit(ended == songs ? 0 : 4);
}

Run Measure(const std::string& song, int songs) {
    int pipes[2];
    if (pipe(pipes) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipes[0]);
        PlaySongs(song, songs, pipes[1]);
    }
    close(pipes[1]);
    Run run;
    std::vector<double> residents;
    double resident = 0;
    while (read(pipes[0], &resident, sizeof resident) == static_cast<ssize_t>(sizeof resident))
        residents.push_back(resident);
    close(pipes[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6;
    run.songs = static_cast<int>(residents.size());
    if (!residents.empty()) {
        run.firstSongMegabytes = residents.front();
        run.lastSongMegabytes = residents.back();
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) run.songs = -1;
    return run;
}

void Report(benchmark::State& state, const Run& run, int songs) {
    if (run.songs != songs) {
        state.SkipWithError("the run did not play its songs to the end");
        return;
    }
    state.counters["peak_MB"] = run.peakMegabytes;
    state.counters["first_song_end_MB"] = run.firstSongMegabytes;
    state.counters["last_song_end_MB"] = run.lastSongMegabytes;
    state.counters["growth_MB"] = run.lastSongMegabytes - run.firstSongMegabytes;
}

void BM_OneSongPeakMemory(benchmark::State& state) {
    const std::string song = LargestSong();
    state.SetLabel(song);
    Run run;
    for (auto _ : state)
        run = Measure(song, 1);
    Report(state, run, 1);
}
BENCHMARK(BM_OneSongPeakMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_SongsInARowThroughNextSong(benchmark::State& state) {
    const int songs = std::getenv("BR_BENCH_BRIEF") ? 2 : 10;
    const std::string song = LargestSong();
    state.SetLabel(song + ", " + std::to_string(songs) + " songs");
    Run run;
    for (auto _ : state)
        run = Measure(song, songs);
    Report(state, run, songs);
}
BENCHMARK(BM_SongsInARowThroughNextSong)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
