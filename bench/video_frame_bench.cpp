// The cost a video stage adds to a frame, against the 16.7 ms of a 60 Hz frame (the goal is
// under 4 ms at 540 x 960): the video player bringing its picture to the song clock (decoding
// the frame due and converting it to RGBA) and the upload of that picture to a graphics device's
// texture (SDL's software renderer stands in for the device here; the game's software canvas
// draws the picture from its pixels and uploads nothing). The video is the demo video stage's look
// at its size and frame rate (30 a second), written by the video tool into a temporary file first.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/video/video_player.hpp"
#include "videotool/show_frames.hpp"
#include "videotool/video_writer.hpp"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kFramesPerSecond = 30;
constexpr double kSeconds = 4.0;
constexpr double kGameFrame = 1.0 / 60.0;

// The demo look, written once per run.
const std::filesystem::path& ShowVideo() {
    static const std::filesystem::path file = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("br_video_bench_" + std::to_string(::getpid()) + ".mp4");
        videotool::VideoWriter writer;
        std::string error;
        const videotool::ShowLook look{kWidth, kHeight, 120.0, 4};
        bool ok = writer.Open(path, {kWidth, kHeight, kFramesPerSecond}, error);
        eng::PixelImage frame;
        for (int i = 0; ok && i < static_cast<int>(kSeconds * kFramesPerSecond); ++i) {
            videotool::DrawShowFrame(look, static_cast<double>(i) / kFramesPerSecond, frame);
            ok = writer.Write(frame, error);
        }
        if (!ok || !writer.Finish(error)) eng::Log::Error("Video bench :: {}", error);
        return path;
    }();
    return file;
}

// A device renderer's stand-in: SDL's software renderer on an offscreen surface.
struct Device {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~Device() {
        eng::Texture::ReleaseDeviceTextures(renderer);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

struct PlayerScene {
    eng::World world;
    eng::VideoPlayer* player = nullptr;
    double clock = 0.0;

    PlayerScene() {
        eng::SceneObject* object = world.CreateObject("video");
        object->AddComponent<eng::SpriteRenderer>();
        player = object->AddComponent<eng::VideoPlayer>();
        player->file = ShowVideo();
        player->playOnAwake = false;
        player->clock = [this] { return clock; };
        player->Prepare();
    }
    // `step` later on the song clock, starting again before the video's end.
    void Advance(double step) {
        clock += step;
        if (clock >= kSeconds - 0.1) clock = 0.0;
        player->ShowTime(clock);
    }
};

// The player's work in a frame that shows a new picture: it decodes and converts one.
void BM_VideoShowPerPicture(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    PlayerScene scene;
    for (auto _ : state)
        scene.Advance(1.0 / kFramesPerSecond);
    state.counters["frames_dropped"] = scene.player->FramesDropped();
}
BENCHMARK(BM_VideoShowPerPicture)->Unit(benchmark::kMillisecond);

// The upload of one new picture to the renderer's texture.
void BM_VideoUploadPerPicture(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    PlayerScene scene;
    Device device;
    scene.Advance(kGameFrame);
    const std::shared_ptr<eng::Texture>& texture = scene.player->FrameTexture();
    texture->DeviceTexture(device.renderer);
    for (auto _ : state) {
        texture->EditPixels();  // a new picture to send
        benchmark::DoNotOptimize(texture->DeviceTexture(device.renderer));
    }
}
BENCHMARK(BM_VideoUploadPerPicture)->Unit(benchmark::kMillisecond);

// Both together as a video stage runs them at 60 frames a second over a video of 30: the
// picture brought to the clock, and uploaded when it changed. Every other frame has a new
// picture, so the worst frame costs about twice this average.
void BM_VideoStageCostPerGameFrame(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    PlayerScene scene;
    Device device;
    for (auto _ : state) {
        scene.Advance(kGameFrame);
        benchmark::DoNotOptimize(scene.player->FrameTexture()->DeviceTexture(device.renderer));
    }
    state.counters["budget_ms"] = 16.7;
}
BENCHMARK(BM_VideoStageCostPerGameFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove(ShowVideo(), ignored);
    return 0;
}
