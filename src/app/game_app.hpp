#pragma once
// The program: sets up the platform layer and the world, registers the scenes, opens the display
// and runs the frame loop, windowed at the display's pace (sleeping to it when vsync does not
// hold the loop back) or headless at fixed 1/60 s steps. It
// wires input, world physics and the world view to the display, and takes the screenshot the
// command line asks for. Preferences are saved at a normal quit, when the application pauses and
// after every scene change.
#include <memory>

#include "app/battle_run.hpp"
#include "app/command_line.hpp"
#include "app/preference_saves.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/display.hpp"
#include "engine/render/world_view.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/event_system.hpp"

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
    // The display while Run runs, else null.
    eng::Display* GetDisplay() { return display_.get(); }

    static constexpr double kHeadlessStep = 1.0 / 60.0;
    static constexpr const char* kFirstScene = "Loading";

private:
    bool Step(double delta);
    void RenderFrame();
    // The screenshot asked for is due on the frame being drawn.
    bool ScreenshotDue() const;
    void TakeScreenshot();
    // Application pause (minimised, sent to the background) and focus, for the world.
    void OnPlatformEvent(const SDL_Event& e);

    CommandLine commandLine_;
    std::unique_ptr<eng::AudioSystem> audio_;
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<eng::TweenManager> tweens_;  // runs in the world's Tween phase
    std::unique_ptr<eng::ui::EventSystem> events_;
    std::unique_ptr<eng::Display> display_;
    std::unique_ptr<BattleRun> battleRun_;
    // Attached to the world and the display; they go first.
    std::unique_ptr<eng::Input> input_;
    std::unique_ptr<eng::Physics2D> physics_;
    std::unique_ptr<eng::WorldView> worldView_;
    long frame_ = 0;  // frames finished
    enum class Screenshot { None, Pending, Written, Failed };
    Screenshot screenshot_ = Screenshot::None;
    PreferenceSaves saves_;
};

// Registers every scene of the game with the world.
void RegisterScenes(eng::World& world);

}  // namespace br
