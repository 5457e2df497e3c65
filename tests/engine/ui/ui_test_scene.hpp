/*
 * Gives UI tests a fresh screen and world, short ways to build canvases and rectangles, and
 * pointer input and pictures without a window. Constructing a UiScene sets the shared Screen and
 * destroying it resets that, so two scenes should not overlap in one test. Objects hang under a
 * canvas made first; Tap and Drag feed the event system directly, and Render draws the canvases on
 * demand.
 */
#pragma once
// A headless UI scene for tests: a world, an event system, a screen of a chosen size and, when
// pixels matter, a software renderer that draws the canvases.
#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace uitest {

// With the default match of 0 the width sets the scale: the default screen gives 540 / 640 =
// 0.84375 pixels per unit.
constexpr eng::Vec2 kReference{640.0f, 1137.7778f};

// Without arguments this is a 100 x 100 box centred in its parent. Between stretched anchors, size
// is added to their span instead of being the whole size.
struct Layout {
    eng::Vec2 anchorMin{0.5f, 0.5f};
    eng::Vec2 anchorMax{0.5f, 0.5f};
    eng::Vec2 position{};
    eng::Vec2 size{100, 100};
    eng::Vec2 pivot{0.5f, 0.5f};
};

class UiScene {
public:
    explicit UiScene(int width = 540, int height = 960) : width_(width), height_(height) {
        eng::Screen::Reset();
        eng::Screen::SetSize(width, height);
    }
    ~UiScene() { eng::Screen::Reset(); }

    eng::World world;
    // Declared after the world it refers to, so it is built later and destroyed earlier.
    eng::ui::EventSystem events{world};

    eng::SceneObject* Canvas(const std::string& name, int sortingOrder = 0, float match = 0) {
        eng::SceneObject* o = world.CreateObject(name);
        auto* scaler = o->AddComponent<eng::ui::CanvasScaler>();
        scaler->SetReferenceResolution(kReference);
        scaler->SetMatchWidthOrHeight(match);
        o->AddComponent<eng::ui::Canvas>()->SetSortingOrder(sortingOrder);
        return o;
    }

    eng::SceneObject* Object(const std::string& name, eng::SceneObject* parent,
                             const Layout& layout = {}) {
        eng::SceneObject* o = world.CreateObject(name, parent);
        auto& r = eng::ui::RectTransform::Ensure(*o);
        r.SetAnchors(layout.anchorMin, layout.anchorMax);
        r.SetPivot(layout.pivot);
        r.SetSizeDelta(layout.size);
        r.SetAnchoredPosition(layout.position);
        return o;
    }

    eng::ui::Image* Panel(const std::string& name, eng::SceneObject* parent, const Layout& layout,
                          eng::Color color = eng::Color::White()) {
        auto* image = Object(name, parent, layout)->AddComponent<eng::ui::Image>();
        image->SetColor(color);
        return image;
    }

    // Anchors at the parent's corners with no offset and no added size give exactly the parent's
    // rectangle.
    static Layout Fill() { return {{0, 0}, {1, 1}, {}, {}}; }

    void Tap(eng::Vec2 at, int id = 0) {
        events.ProcessPointer(id, eng::TouchPhase::Began, at);
        events.ProcessPointer(id, eng::TouchPhase::Ended, at);
    }
    void Drag(eng::Vec2 from, eng::Vec2 to, int steps = 10, int id = 0) {
        events.ProcessPointer(id, eng::TouchPhase::Began, from);
        // Starts at 1 because the press already stands at the start; the last step lands on the
        // end. Four steps from 0 to 100 move to 25, 50, 75 and 100.
        for (int i = 1; i <= steps; ++i)
            events.ProcessPointer(id, eng::TouchPhase::Moved,
                                  from + (to - from) * (i / float(steps)));
        events.ProcessPointer(id, eng::TouchPhase::Ended, to);
    }

    // Made on first use, so tests without pixels pay nothing. The pass is added once with it, and
    // the picture keeps the constructor's size even if the screen is resized later.
    eng::Renderer& Renderer() {
        if (!renderer_) {
            renderer_ = eng::Renderer::CreateSoftware(width_, height_);
            renderer_->AddPass(eng::RenderOrder::kScreenUi,
                               [](eng::Renderer& r) { eng::ui::Canvas::DrawAll(r); });
        }
        return *renderer_;
    }
    eng::PixelImage Render(eng::Color clear = eng::Color::Black()) {
        // Goes through Renderer() so that renderer_ is set before the next line uses it.
        Renderer().RenderFrame(clear);
        return renderer_->ReadPixels();
    }

private:
    int width_, height_;
    std::unique_ptr<eng::Renderer> renderer_;
};

// 0xRRGGBBAA of a pixel, without alpha.
inline std::uint32_t Rgb(const eng::PixelImage& image, int x, int y) {
    // For example, 0xFF000080 becomes 0xFF0000.
    return image.At(x, y) >> 8;
}

}  // namespace uitest
