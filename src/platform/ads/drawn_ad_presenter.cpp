/*
 * Draws the simulated advert screen and collects the player's wish to close a card. Present stores
 * the latest state, Draw paints from it when the renderer runs the pass, and HandleEvent judges
 * input against it. A wanted close is only a flag until TakeCloseRequest fetches it; the card
 * stays up until Present brings a state without it. Drawing and tapping both take the close
 * button's place from AdCardLayout, so a change there moves both.
 */
#include "platform/ads/drawn_ad_presenter.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/ui/text_layout.hpp"

namespace plat {
namespace {

constexpr eng::Color kBackdrop{0.05f, 0.05f, 0.07f, 0.96f};
constexpr eng::Color kCard{0.18f, 0.2f, 0.26f, 1};
constexpr eng::Color kBadge{0.98f, 0.78f, 0.18f, 1};
constexpr eng::Color kCloseButton{0.32f, 0.34f, 0.4f, 1};
constexpr eng::Color kCross{0.92f, 0.92f, 0.95f, 1};
constexpr eng::Color kTrack{0.1f, 0.1f, 0.12f, 1};
constexpr eng::Color kInterstitialBar{0.35f, 0.7f, 0.95f, 1};
constexpr eng::Color kRewardedBar{0.4f, 0.85f, 0.45f, 1};
constexpr eng::Color kBanner{0.22f, 0.24f, 0.3f, 1};
constexpr eng::Color kBadgeText{0.1f, 0.08f, 0.02f, 1};

// A thick line from a to b, as a quad.
void DrawLine(eng::Renderer& renderer, eng::Vec2 a, eng::Vec2 b, float width, eng::Color color) {
    // From (0, 0) to (10, 0) with width 4, side is (0, 2): half the width, at right angles to the
    // line.
    const eng::Vec2 along = b - a;
    const float length = along.Length();
    // Two equal points have no direction, and the division below would be by zero.
    if (length <= 0) return;
    const eng::Vec2 side = eng::Vec2{-along.y, along.x} * (width / 2 / length);
    renderer.DrawQuad(nullptr, {}, {a - side, b - side, b + side, a + side}, color);
}

}  // namespace

// On a 540 x 960 screen the margin is 32 and the card 476 x 896; unit is 48 and inset 16, which
// puts the close button at (444, 48) and a countdown bar 444 wide and 12 high at (48, 900).
AdCardLayout AdCardLayout::For(eng::Vec2 screen) {
    AdCardLayout layout;
    const float margin = std::round(std::min(screen.x, screen.y) * 0.06f);
    layout.card = {margin, margin, screen.x - 2 * margin, screen.y - 2 * margin};
    // The floor of 24 keeps the badge and close button from shrinking away on narrow screens.
    const float unit = std::max(24.0f, std::round(layout.card.width * 0.1f));
    const float inset = std::round(unit / 3);
    layout.badge = {layout.card.x + inset, layout.card.y + inset, unit * 2.8f, unit * 0.7f};
    layout.closeButton = {layout.card.x + layout.card.width - inset - unit, layout.card.y + inset,
                          unit, unit};
    layout.countdown = {layout.card.x + inset,
                        layout.card.y + layout.card.height - inset - unit / 4,
                        layout.card.width - 2 * inset, unit / 4};
    return layout;
}

DrawnAdPresenter::DrawnAdPresenter(eng::Display& display) : display_(display) {
    // Both callbacks capture this, so the destructor has to remove them before the object goes.
    pass_ = display_.GetRenderer().AddPass(kRenderOrder,
                                           [this](eng::Renderer& renderer) { Draw(renderer); });
    listener_ = display_.AddEventListener([this](const SDL_Event& event) { HandleEvent(event); });
}

DrawnAdPresenter::~DrawnAdPresenter() {
    display_.GetRenderer().RemovePass(pass_);
    display_.RemoveEventListener(listener_);
}

bool DrawnAdPresenter::TakeCloseRequest() {
    // Reads and clears together, so one request is reported once.
    return std::exchange(closeRequested_, false);
}

void DrawnAdPresenter::HandleEvent(const SDL_Event& event) {
    // Without this, a tap made while no card is up would be held and close the next one.
    if (!state_.cardUp) return;
    switch (event.type) {
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                closeRequested_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // A touch also arrives as a finger event; its mouse copy would count it twice.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                OnTap({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            break;
        case SDL_FINGERDOWN:
            // Finger positions come as fractions of the window, 0 to 1, unlike mouse positions,
            // which are already in window units.
            OnTap({event.tfinger.x * display_.Width(), event.tfinger.y * display_.Height()});
            break;
        default:
            break;
    }
}

void DrawnAdPresenter::OnTap(eng::Vec2 position) {
    if (state_.card.kind == AdCardKind::Interstitial) {
        closeRequested_ = true;
        return;
    }
    const eng::Vec2 screen{static_cast<float>(display_.Width()),
                           static_cast<float>(display_.Height())};
    if (AdCardLayout::For(screen).closeButton.Contains(position)) closeRequested_ = true;
}

void DrawnAdPresenter::Draw(eng::Renderer& renderer) {
    const eng::Vec2 screen = renderer.OutputSize();
    // Painted before the card so that the card's backdrop covers it.
    if (state_.bannerUp && state_.banner.heightPixels > 0) {
        const float height = static_cast<float>(state_.banner.heightPixels);
        renderer.FillRect({0, screen.y - height, screen.x, height}, kBanner);
        const float badge = std::round(height * 0.4f);
        renderer.FillRect({badge / 2, screen.y - height + badge / 2, badge * 1.6f, badge}, kBadge);
    }
    if (!state_.cardUp) return;

    const AdCardLayout layout = AdCardLayout::For(screen);
    renderer.FillRect({0, 0, screen.x, screen.y}, kBackdrop);
    renderer.FillRect(layout.card, kCard);
    renderer.FillRect(layout.badge, kBadge);
    DrawLabel(renderer, badgeLabel_, "Advertisement", layout.badge, kBadgeText);
    renderer.FillRect(layout.closeButton, kCloseButton);
    const eng::Rect& x = layout.closeButton;
    const float pad = x.width * 0.28f;
    const float stroke = std::max(2.0f, x.width * 0.1f);
    DrawLine(renderer, {x.x + pad, x.y + pad}, {x.x + x.width - pad, x.y + x.height - pad}, stroke,
             kCross);
    DrawLine(renderer, {x.x + x.width - pad, x.y + pad}, {x.x + pad, x.y + x.height - pad}, stroke,
             kCross);

    renderer.FillRect(layout.countdown, kTrack);
    // Five of 20 seconds left give 0.25 of the bar; a card without a length shows an empty bar
    // instead of dividing by zero.
    const double fraction =
        state_.card.seconds > 0
            ? std::clamp(state_.card.secondsLeft / state_.card.seconds, 0.0, 1.0)
            : 0.0;
    eng::Rect left = layout.countdown;
    left.width = static_cast<float>(left.width * fraction);
    renderer.FillRect(left,
                      state_.card.kind == AdCardKind::Rewarded ? kRewardedBar : kInterstitialBar);
    const eng::Rect& bar = layout.countdown;
    const float digits = bar.height * 4;
    // Rounded up, so 0.2 seconds still reads 1 and 0 appears only when the time is out.
    DrawLabel(renderer, secondsLabel_,
              std::to_string(static_cast<int>(std::ceil(std::max(0.0, state_.card.secondsLeft)))),
              {bar.x, bar.y - digits * 1.2f, bar.width, digits}, kCross);
}

void DrawnAdPresenter::DrawLabel(eng::Renderer& renderer, Label& label, const std::string& text,
                                 eng::Rect box, eng::Color color) {
    const int pixelHeight = std::max(8, static_cast<int>(box.height * 0.6f));
    // The texture is rebuilt only when the text or height changes, so the seconds label needs a
    // new one about once a second. Colour is not compared, so a Label must keep to one colour.
    if (!label.texture || label.text != text || label.pixelHeight != pixelHeight) {
        eng::ui::TextRun run;
        run.text = text;
        run.bold = true;
        run.size = static_cast<float>(pixelHeight);
        eng::ui::TextLayoutOptions options;
        options.wrap = eng::ui::TextWrap::Overflow;
        const eng::ui::TextLayout laidOut = eng::ui::LayOutText({run}, options);
        label = {
            text, pixelHeight,
            std::make_shared<eng::Texture>("ad label", eng::ui::RasterizeText(laidOut, color))};
    }
    const auto w = static_cast<float>(label.texture->Width());
    const auto h = static_cast<float>(label.texture->Height());
    // An empty raster would divide by zero in the scale. A 200 x 24 text in a 134.4 x 33.6 box is
    // scaled by 0.672.
    if (w <= 0 || h <= 0) return;
    // Fitted into the box, centred, never stretched.
    const float scale = std::min({1.0f, box.width / w, box.height / h});
    const float x = box.x + (box.width - w * scale) / 2;
    const float y = box.y + (box.height - h * scale) / 2;
    // Corners run bottom-left, bottom-right, top-right, top-left, with y growing downwards.
    renderer.DrawQuad(label.texture.get(), {0, 0, 1, 1},
                      {eng::Vec2{x, y + h * scale}, eng::Vec2{x + w * scale, y + h * scale},
                       eng::Vec2{x + w * scale, y}, eng::Vec2{x, y}},
                      color);
}

}  // namespace plat
