#pragma once
// A headless world for the shared widgets: the screen at the window's default size, the tween
// manager, input and the UI's event system fed from it, the widget templates registered, and a
// software renderer when pixels matter. Frames step at 1/60 s unless told otherwise.
#include <memory>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "screens/widget_templates.hpp"

namespace br::testing {

class ScreensWorld {
public:
    static constexpr double kFrame = 1.0 / 60;
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    ScreensWorld() {
        eng::Screen::Reset();
        eng::Screen::SetSize(kWidth, kHeight);
        RegisterWidgetTemplates();
        // The UI reads this frame's touches, so its hook comes after the input's.
        input.Attach(world, nullptr);
        events = std::make_unique<eng::ui::EventSystem>(world);
        events->SetTouchSource([this] { return std::span<const eng::Touch>(input.Touches()); });
    }
    ~ScreensWorld() {
        events.reset();
        input.Detach();
        eng::Screen::Reset();
    }
    ScreensWorld(const ScreensWorld&) = delete;
    ScreensWorld& operator=(const ScreensWorld&) = delete;

    void Frame(double delta = kFrame) { world.Step(delta); }
    void Frames(int n, double delta = kFrame) {
        for (int i = 0; i < n; ++i)
            Frame(delta);
    }
    // Frames of `delta` until at least `seconds` more have passed.
    void RunFor(double seconds, double delta = kFrame) {
        const double end = world.GetTime().unscaledTime + seconds - 1e-9;
        while (world.GetTime().unscaledTime < end)
            Frame(delta);
    }
    // A tap (press and release) at a screen pixel (y down), over two frames.
    void Tap(eng::Vec2 screen) {
        input.InjectTouch(eng::Input::kMouseTouchId, eng::TouchPhase::Began, screen);
        Frame();
        input.InjectTouch(eng::Input::kMouseTouchId, eng::TouchPhase::Ended, screen);
        Frame();
    }
    void PressBack() {
        input.InjectKey(eng::Key::Back, true);
        Frame();
        input.InjectKey(eng::Key::Back, false);
        Frame();
    }

    eng::PixelImage Render() {
        if (!renderer_) {
            renderer_ = eng::Renderer::CreateSoftware(kWidth, kHeight);
            renderer_->AddPass(eng::RenderOrder::kScreenUi,
                               [](eng::Renderer& r) { eng::ui::Canvas::DrawAll(r); });
        }
        renderer_->RenderFrame(eng::Color::Black());
        return renderer_->ReadPixels();
    }

    eng::World world;
    eng::TweenManager tweens{world};
    eng::Input input;
    std::unique_ptr<eng::ui::EventSystem> events;

private:
    std::unique_ptr<eng::Renderer> renderer_;
};

}  // namespace br::testing
