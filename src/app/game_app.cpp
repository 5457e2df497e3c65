#include "app/game_app.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <thread>
#include <tuple>

#include "app/boot_loader.hpp"
#include "app/heap_settings.hpp"
#include "app/test_character_scene.hpp"
#include "battle/battle_scene.hpp"
#include "battle/content/content_templates.hpp"
#include "battle/game_controller.hpp"
#include "battle/music_controller.hpp"
#include "battle/rhythm_data_converter.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/anim/atlas_frame_provider.hpp"
#include "engine/core/frame_pacer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/time.hpp"
#include "engine/render/image_io.hpp"
#include "engine/render/image_loaders.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/texture_uploads.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/game_config.hpp"
#include "foundation/random_util.hpp"
#include "foundation/song_data_loader.hpp"
#include "platform/ads/drawn_ad_presenter.hpp"
#include "platform/ads/simulated_ad_screen.hpp"
#include "platform/app/app_services.hpp"
#include "platform/platform_services.hpp"
#include "platform/preferences.hpp"
#include "platform/settings/operator_settings.hpp"
#include "screens/dialog.hpp"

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
    KeepLargeBlocksOffTheHeap();
    eng::Resources::SetRoots(AssetRoots());
    eng::Resources::SetDeterministic(commandLine_.headless);
    if (commandLine_.seed) RandomUtil::SharedRandom().seed(*commandLine_.seed);
    // Nobody taps through a dialogue in these runs: every box runs by itself.
    Dialog::unattended = commandLine_.headless || commandLine_.autoplay || commandLine_.script;
    plat::DesktopPlatformOptions platform;
    if (commandLine_.dataDir) platform.dataFolder = *commandLine_.dataDir;
    platform.consoleInput =
        commandLine_.headless ? plat::ConsoleInput::StandardInput : plat::ConsoleInput::None;
    platform.openLinks = !commandLine_.headless;
    plat::InstallDesktopPlatform(platform);
    GameConfig::storeUrl = MakeStoreUrl(plat::Settings().storeAddress, plat::Settings().appId);

    eng::AudioSettings audio;
    if (commandLine_.headless) {
        audio.output = eng::AudioOutput::Silent;
        audio.loading = eng::ClipLoading::Deterministic;
    }
    audio_ = std::make_unique<eng::AudioSystem>(std::move(audio));
    eng::RegisterImageLoaders();
    eng::RegisterAnimatorControllerLoader();
    eng::InstallAtlasFrameProvider();
    world_ = std::make_unique<eng::World>();
    tweens_ = std::make_unique<eng::TweenManager>(*world_);
    // The platform's notices and the audio clock come first in every frame.
    world_->AddHook(eng::FramePhase::Input, [this] {
        plat::PollServices();
        audio_->Update(world_->GetTime().unscaledDeltaTime);
    });
    RegisterSongDataLoader();
    RegisterContentTemplates();
    RegisterScenes(*world_);
    GameController::debugKeys = commandLine_.dev;
    RhythmDataConverter::enabled = commandLine_.dev;
    if (commandLine_.testCharacter)
        RegisterTestCharacterScene(*world_, *commandLine_.testCharacter);
}

int GameApp::ListSongs() {
    std::fputs(DescribeSongList(LoadSongList()).c_str(), stdout);
    return 0;
}

GameApp::~GameApp() {
    // The adverts' presenter draws on the display and listens to it, so it goes first.
    if (plat::SimulatedAdScreen* ads = plat::DesktopAdScreen()) ads->SetPresenter(nullptr);
    events_.reset();
    tweens_.reset();
    worldView_.reset();
    physics_.reset();
    input_.reset();
    world_.reset();
    battleRun_.reset();
    GameController::debugKeys = false;
    RhythmDataConverter::enabled = false;
    if (commandLine_.testCharacter) BootLoader::start = nullptr;
    audio_.reset();
    eng::TextureUploads::Shared().SetEnabled(false);
    display_.reset();
    eng::Resources::ClearCache();
}

int GameApp::Run() {
    eng::DisplayOptions options;
    options.mode = commandLine_.headless ? eng::DisplayMode::Headless : eng::DisplayMode::Window;
    if (commandLine_.windowSize) std::tie(options.width, options.height) = *commandLine_.windowSize;
    std::string error;
    display_ = eng::Display::Open(options, error);
    if (!display_) {
        eng::Log::Error("Beat Rival :: {}", error);
        return 1;
    }
    // Only a graphics device takes uploads; a software canvas draws textures from their pixels.
    eng::TextureUploads::Shared().SetEnabled(display_->GetRenderer().Device() != nullptr);
    // Input first: the physics and the world view read what it has made of this frame.
    input_ = std::make_unique<eng::Input>();
    input_->Attach(*world_, display_.get());
    // The UI reads this frame's touches, so its hook comes after the input's.
    events_ = std::make_unique<eng::ui::EventSystem>(*world_);
    events_->SetTouchSource(
        [] { return std::span<const eng::Touch>(eng::Input::Current()->Touches()); });
    physics_ = std::make_unique<eng::Physics2D>(*world_);
    worldView_ = std::make_unique<eng::WorldView>(*world_, display_->GetRenderer());
    world_->AddHook(eng::FramePhase::Render, [this] { RenderFrame(); });
    if (commandLine_.screenshot) screenshot_ = Screenshot::Pending;
    display_->AddEventListener([this](const SDL_Event& e) { OnPlatformEvent(e); });
    if (plat::SimulatedAdScreen* ads = plat::DesktopAdScreen())
        ads->SetPresenter(std::make_unique<plat::DrawnAdPresenter>(*display_));
    display_->GetRenderer().AddPass(eng::RenderOrder::kScreenUi,
                                    [](eng::Renderer& r) { eng::ui::Canvas::DrawAll(r); });
    display_->AddEventListener([this](const SDL_Event& e) { events_->HandleEvent(e); });
    if (commandLine_.PlaysBattle()) {
        std::string why;
        battleRun_ = BattleRun::Create(commandLine_, why);
        if (!battleRun_) {
            eng::Log::Error("Beat Rival :: {}", why);
            return 2;
        }
        battleRun_->Install();
    }
    world_->LoadScene(kFirstScene);
    saves_.AfterFrame(*world_);

    if (commandLine_.headless) {
        while (Step(kHeadlessStep)) {
        }
    } else {
        eng::SteadyClock clock;
        eng::FramePacer pacer(eng::RefreshPeriod(display_->RefreshRate()));
        double last = clock.Now();
        while (true) {
            double now = clock.Now();
            if (!Step(now - last)) break;
            last = now;
            if (const double sleep = pacer.SleepAfterFrame(clock.Now()); sleep > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
        }
    }
    // A normal quit keeps what the last frames wrote without a save of their own. The store has
    // logged a failure already; a headless run (a script, a check) also tells it by its status.
    const bool saved = plat::Prefs().Save();
    if (screenshot_ == Screenshot::Pending) {
        if (commandLine_.screenshotTime)
            eng::Log::Error("Screenshot :: the run ended before the song reached {} s",
                            *commandLine_.screenshotTime);
        else
            eng::Log::Error("Screenshot :: the run ended before frame {}",
                            *commandLine_.ScreenshotFrame());
    }
    if (battleRun_ && battleRun_->Failed()) return 1;
    if (commandLine_.headless && !saved) return 1;
    return screenshot_ == Screenshot::Pending || screenshot_ == Screenshot::Failed ? 1 : 0;
}

void GameApp::RenderFrame() {
    const bool screenshotNow = screenshot_ == Screenshot::Pending && ScreenshotDue();
    // Nobody sees a headless frame but a screenshot, and drawing a stage in software costs far
    // more than playing it: headless runs draw only the frame they are asked to picture.
    if (commandLine_.headless && !screenshotNow) return;
    eng::Renderer& renderer = display_->GetRenderer();
    renderer.DrawFrame();
    // Read before presenting: a window's back buffer holds nothing defined afterwards.
    if (screenshotNow) TakeScreenshot();
    renderer.Present();
}

bool GameApp::ScreenshotDue() const {
    if (!commandLine_.screenshotTime) return frame_ + 1 == *commandLine_.ScreenshotFrame();
    // The song clock of the battle being played; nothing is due before the battle is up.
    const GameController* battle = GameController::THIS.Get();
    const MusicController* music = battle ? battle->musicController.Get() : nullptr;
    return music && music->GetCurrentTimePlay() >= *commandLine_.screenshotTime;
}

void GameApp::TakeScreenshot() {
    const std::string& file = *commandLine_.screenshot;
    if (eng::SavePng(display_->GetRenderer().ReadPixels(), file)) {
        screenshot_ = Screenshot::Written;
        eng::Log::Info("Screenshot :: {}", file);
    } else {
        screenshot_ = Screenshot::Failed;
    }
}

bool GameApp::Step(double delta) {
    if (commandLine_.frames && frame_ >= *commandLine_.frames) return false;
    if (plat::App().IsQuitRequested()) return false;
    if (!display_->PumpEvents()) return false;
    eng::Screen::SetSize(display_->Width(), display_->Height());
    world_->Step(delta);
    ++frame_;
    saves_.AfterFrame(*world_);
    return true;
}

void GameApp::OnPlatformEvent(const SDL_Event& e) {
    const auto pause = [this](bool paused) { saves_.SetPaused(*world_, paused); };
    if (e.type == SDL_APP_WILLENTERBACKGROUND) pause(true);
    if (e.type == SDL_APP_DIDENTERFOREGROUND) pause(false);
    if (e.type == SDL_DROPFILE) {
        // Development runs play a dropped audio file as a custom song.
        if (e.drop.file && commandLine_.dev) {
            eng::SceneObject* tool = world_->CreateObject("RhythmDataConverter");
            tool->AddComponent<RhythmDataConverter>()->StartLoadData(e.drop.file);
        }
        SDL_free(e.drop.file);
        return;
    }
    if (e.type != SDL_WINDOWEVENT) return;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            pause(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            pause(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world_->SetApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            world_->SetApplicationFocus(false);
            break;
        default:
            break;
    }
}

}  // namespace br
