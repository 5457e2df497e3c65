// The world pass with many sprites on screen: collecting, sorting and drawing them each frame
// (a whole frame of the software canvas, cleared and drawn).
#include <benchmark/benchmark.h>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_view.hpp"

namespace {

// Sprites that share one small texture are placed once, then whole frames are drawn through a pass
// that calls the view. The world steps once before timing, so the loop measures drawing and not
// simulation.
void BM_WorldViewDraw(benchmark::State& state) {
    eng::Log::SetLevel(eng::LogLevel::Warning);
    eng::World world;
    auto renderer = eng::Renderer::CreateSoftware(270, 480);
    eng::WorldView view(world, *renderer);
    world.CreateObject("camera")->AddComponent<eng::Camera>();
    eng::PixelImage pixels;
    pixels.width = pixels.height = 8;
    // Alpha is 200 too, so the sprites are not fully opaque.
    pixels.rgba.assign(8 * 8 * 4, 200);
    auto sprite = eng::Sprite::Whole(std::make_shared<eng::Texture>("bench", pixels), 16);
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        eng::SceneObject* o = world.CreateObject("sprite");
        // Columns repeat every 10 and rows every 20: sprite 57 sits at (2, -2.5), and sprite 200
        // lands on sprite 0.
        o->GetTransform().SetPosition({static_cast<float>(i % 10) - 5, (i / 10 % 20) * 0.5f - 5});
        // Orders run 0, 2, 4 and so on modulo 13, so creation order is not drawing order.
        o->AddComponent<eng::SpriteRenderer>(sprite)->SetSortingOrder((i * 7919) % 13);
    }
    world.Step(1.0 / 60);
    renderer->AddPass(eng::RenderOrder::kWorld, [&view](eng::Renderer& r) { view.Draw(r); });
    for (auto _ : state)
        renderer->DrawFrame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WorldViewDraw)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
