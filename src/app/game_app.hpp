#pragma once
// The program: sets up the platform layer and the world, registers the scenes, opens the display
// and runs the frame loop, windowed at the display's pace or headless at fixed 1/60 s steps.
#include <memory>

#include "app/battle_run.hpp"
#include "app/command_line.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/render/display.hpp"

namespace br {

class GameApp {
public:
    explicit GameApp(CommandLine commandLine);
    ~GameApp();

    // Runs until the window closes, the game quits or the frame budget is spent; the exit code.
    int Run();
    // Prints the song list (--list-songs); the exit code.
    int ListSongs();

    eng::World& GetWorld() { return *world_; }

    static constexpr double kHeadlessStep = 1.0 / 60.0;
    static constexpr const char* kFirstScene = "Loading";

private:
    bool Step(double delta);

    CommandLine commandLine_;
    std::unique_ptr<eng::AudioSystem> audio_;
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<eng::Display> display_;
    std::unique_ptr<BattleRun> battleRun_;
    long frame_ = 0;
};

// Registers every scene of the game with the world.
void RegisterScenes(eng::World& world);

}  // namespace br
