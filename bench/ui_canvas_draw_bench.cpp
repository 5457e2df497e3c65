// Drawing a menu screen's canvas: 60 panels and 60 labels, nested two deep, a whole frame of a
// 540 x 960 software canvas.
//   BM_DrawUnchangedCanvas: a frame of the screen-UI pass when nothing changed; allocs_per_frame
//   counts heap allocations in the pass and must stay 0 (texts keep their textures).
//   BM_DrawChangingLabel: the same with one label's text new every frame (a running score).
#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {

struct MenuScreen {
    eng::World world;
    eng::ui::Text* score = nullptr;

    MenuScreen() {
        eng::Log::SetLevel(eng::LogLevel::Warning);
        eng::Screen::SetSize(540, 960);
        eng::SceneObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<eng::ui::CanvasScaler>()->SetReferenceResolution({640, 1137.7778f});
        canvas->AddComponent<eng::ui::Canvas>();
        for (int row = 0; row < 60; ++row) {
            eng::SceneObject* panel = world.CreateObject("Row", canvas);
            auto& r = eng::ui::RectTransform::Ensure(*panel);
            r.SetAnchors({0, 1}, {1, 1});
            r.SetPivot({0.5f, 1});
            r.SetSizeDelta({-20, 18});
            r.SetAnchoredPosition({0, -18.0f * row});
            panel->AddComponent<eng::ui::Image>()->SetColor({0.2f, 0.2f, 0.4f, 0.8f});
            eng::SceneObject* label = world.CreateObject("Label", panel);
            eng::ui::RectTransform::Ensure(*label).Stretch();
            auto* text = label->AddComponent<eng::ui::Text>();
            text->SetFontSize(14);
            text->SetText("Bài hát số " + std::to_string(row + 1) + " <color=#FBAF5E>ON</color>");
            if (row == 0) score = text;
        }
    }
};

void BM_DrawUnchangedCanvas(benchmark::State& state) {
    MenuScreen screen;
    auto renderer = eng::Renderer::CreateSoftware(540, 960);
    renderer->AddPass(eng::RenderOrder::kScreenUi, eng::ui::Canvas::DrawAll);
    renderer->DrawFrame();  // the first frame draws the texts' textures
    long allocations = 0;
    for (auto _ : state) {
        long before = gAllocations.load();
        renderer->DrawFrame();
        allocations += gAllocations.load() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}
BENCHMARK(BM_DrawUnchangedCanvas)->Unit(benchmark::kMicrosecond);

void BM_DrawChangingLabel(benchmark::State& state) {
    MenuScreen screen;
    auto renderer = eng::Renderer::CreateSoftware(540, 960);
    renderer->AddPass(eng::RenderOrder::kScreenUi, eng::ui::Canvas::DrawAll);
    int frame = 0;
    for (auto _ : state) {
        screen.score->SetText("Score: " + std::to_string(++frame));
        renderer->DrawFrame();
    }
}
BENCHMARK(BM_DrawChangingLabel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
