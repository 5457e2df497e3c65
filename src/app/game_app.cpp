#include "app/game_app.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "battle/battle_scene.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "platform/app/app_services.hpp"
#include "platform/platform_services.hpp"

namespace br {
namespace {

// The source assets folder first, then what the build generated (songs, art).
std::vector<std::filesystem::path> AssetRoots() {
    if (const char* env = std::getenv("BEATRIVAL_ASSETS"); env && *env) {
        std::vector<std::filesystem::path> roots;
        std::string list = env;
        for (std::size_t start = 0; start <= list.size();) {
            std::size_t colon = list.find(':', start);
            if (colon == std::string::npos) colon = list.size();
            if (colon > start) roots.emplace_back(list.substr(start, colon - start));
            start = colon + 1;
        }
        return roots;
    }
    return {BR_SOURCE_ASSETS_DIR, BR_BUILD_ASSETS_DIR};
}

}  // namespace

GameApp::GameApp(CommandLine commandLine) : commandLine_(std::move(commandLine)) {
    eng::Resources::SetRoots(AssetRoots());
    eng::Resources::SetDeterministic(commandLine_.headless);
    plat::DesktopPlatformOptions platform;
    if (commandLine_.dataDir) platform.dataFolder = *commandLine_.dataDir;
    platform.consoleInput =
        commandLine_.headless ? plat::ConsoleInput::StandardInput : plat::ConsoleInput::None;
    plat::InstallDesktopPlatform(platform);

    eng::AudioSettings audio;
    if (commandLine_.headless) {
        audio.output = eng::AudioOutput::Silent;
        audio.loading = eng::ClipLoading::Deterministic;
    }
    audio_ = std::make_unique<eng::AudioSystem>(std::move(audio));
    world_ = std::make_unique<eng::World>();
    // The platform's notices and the audio clock come first in every frame.
    world_->AddHook(eng::FramePhase::Input, [this] {
        plat::PollServices();
        audio_->Update(world_->GetTime().unscaledDeltaTime);
    });
    RegisterScenes(*world_);
}

int GameApp::ListSongs() {
    std::fputs(DescribeSongList(LoadSongList()).c_str(), stdout);
    return 0;
}

GameApp::~GameApp() {
    world_.reset();
    battleRun_.reset();
    audio_.reset();
    display_.reset();
    eng::Resources::ClearCache();
}

int GameApp::Run() {
    eng::DisplayOptions options;
    options.mode = commandLine_.headless ? eng::DisplayMode::Headless : eng::DisplayMode::Window;
    std::string error;
    display_ = eng::Display::Open(options, error);
    if (!display_) {
        eng::Log::Error("Beat Rival :: {}", error);
        return 1;
    }
    world_->AddHook(eng::FramePhase::Render, [this] { display_->GetRenderer().RenderFrame(); });
    if (commandLine_.song) {
        std::string why;
        battleRun_ = BattleRun::Create(commandLine_, why);
        if (!battleRun_) {
            eng::Log::Error("Beat Rival :: {}", why);
            return 2;
        }
        battleRun_->Install(*world_);
        world_->LoadScene(kBattleSceneName);
    } else {
        world_->LoadScene(kFirstScene);
    }

    if (commandLine_.headless) {
        while (Step(kHeadlessStep)) {
        }
        return 0;
    }
    eng::SteadyClock clock;
    double last = clock.Now();
    while (true) {
        double now = clock.Now();
        if (!Step(now - last)) break;
        last = now;
    }
    return 0;
}

bool GameApp::Step(double delta) {
    if (commandLine_.frames && frame_ >= *commandLine_.frames) return false;
    if (!display_->PumpEvents() || plat::App().IsQuitRequested()) return false;
    world_->Step(delta);
    ++frame_;
    return true;
}

}  // namespace br
