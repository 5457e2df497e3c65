#pragma once
// The simulated adverts drawn on the display with the engine's renderer: a full-screen card over
// everything but the debug overlay, with a badge reading "Advertisement", a countdown bar with
// the seconds left and a close button, and the banner strip along the bottom. It listens to the
// display's events for the player's close: Escape or the back key, any tap on an interstitial, a
// tap on the close button of a rewarded advert (so that a stray tap does not lose the reward).
// Events arrive while the display pumps them, before the frame; drawing happens in the render
// phase. Main thread only; the display must outlive the presenter.
#include <memory>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/display.hpp"
#include "platform/ads/ad_presenter.hpp"

namespace plat {

// Where the parts of a card lie on a screen of the given size, in pixels.
struct AdCardLayout {
    eng::Rect card;
    eng::Rect badge;
    eng::Rect closeButton;
    eng::Rect countdown;  // the full bar; its filled part shrinks with the time left

    static AdCardLayout For(eng::Vec2 screen);
};

class DrawnAdPresenter : public AdPresenter {
public:
    // Draws just below the debug overlay.
    static constexpr int kRenderOrder = eng::RenderOrder::kOverlay - 10;

    explicit DrawnAdPresenter(eng::Display& display);
    ~DrawnAdPresenter() override;
    DrawnAdPresenter(const DrawnAdPresenter&) = delete;
    DrawnAdPresenter& operator=(const DrawnAdPresenter&) = delete;

    void Present(const AdScreenState& state) override { state_ = state; }
    bool TakeCloseRequest() override;
    int ScreenWidth() const override { return display_.Width(); }

    // One of the display's events; the presenter's listener passes each on.
    void HandleEvent(const SDL_Event& event);

private:
    void OnTap(eng::Vec2 position);
    void Draw(eng::Renderer& renderer);
    // A line of text drawn into a texture, kept while the text and height stay the same.
    struct Label {
        std::string text;
        int pixelHeight = 0;
        std::shared_ptr<eng::Texture> texture;
    };
    void DrawLabel(eng::Renderer& renderer, Label& label, const std::string& text, eng::Rect box,
                   eng::Color color);

    eng::Display& display_;
    AdScreenState state_;
    int pass_ = 0;
    int listener_ = 0;
    bool closeRequested_ = false;
    Label badgeLabel_;
    Label secondsLabel_;
};

}  // namespace plat
