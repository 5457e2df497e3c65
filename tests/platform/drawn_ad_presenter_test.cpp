#include "platform/ads/drawn_ad_presenter.hpp"

#include <gtest/gtest.h>

#include "engine/render/display.hpp"

namespace {

std::unique_ptr<eng::Display> OpenHeadless() {
    std::string error;
    auto display = eng::Display::Open({.mode = eng::DisplayMode::Headless}, error);
    if (!display) ADD_FAILURE() << error;
    return display;
}

TEST(DrawnAdPresenter, DrawsTheCardWithItsCountdownAndHearsTheCloseKeyAndTaps) {
    auto display = OpenHeadless();
    ASSERT_TRUE(display);
    {
        plat::DrawnAdPresenter presenter(*display);
        EXPECT_EQ(presenter.ScreenWidth(), display->Width());
        display->GetRenderer().RenderFrame();
        const std::uint32_t empty = display->GetRenderer().ReadPixels().At(270, 480);

        plat::AdScreenState state;
        state.cardUp = true;
        state.card = {plat::AdCardKind::Rewarded, 15, 7.5};
        state.bannerUp = true;
        state.banner = {display->Width(), 84};
        presenter.Present(state);
        display->GetRenderer().RenderFrame();
        const eng::PixelImage pixels = display->GetRenderer().ReadPixels();
        EXPECT_NE(pixels.At(270, 480), empty) << "the card covers the screen";
        const auto layout = plat::AdCardLayout::For(
            {static_cast<float>(display->Width()), static_cast<float>(display->Height())});
        const auto& bar = layout.countdown;
        const int barY = static_cast<int>(bar.y + bar.height / 2);
        EXPECT_NE(pixels.At(static_cast<int>(bar.x + bar.width * 0.25f), barY),
                  pixels.At(static_cast<int>(bar.x + bar.width * 0.75f), barY))
            << "half of the countdown is left";
        const auto& badge = layout.badge;
        int inked = 0;
        for (int y = static_cast<int>(badge.y); y < static_cast<int>(badge.y + badge.height); ++y)
            for (int x = static_cast<int>(badge.x); x < static_cast<int>(badge.x + badge.width);
                 ++x)
                inked += (pixels.At(x, y) >> 24) < 0x80;  // dark letters on the yellow badge
        EXPECT_GT(inked, 20) << "the badge carries its word";

        // A tap beside the close button does not skip a rewarded advert; one on it does, and on
        // an interstitial so does the close key.
        SDL_Event tap{};
        tap.type = SDL_MOUSEBUTTONDOWN;
        tap.button.button = SDL_BUTTON_LEFT;
        tap.button.x = 270;
        tap.button.y = 480;
        presenter.HandleEvent(tap);
        EXPECT_FALSE(presenter.TakeCloseRequest());
        tap.button.x = static_cast<int>(layout.closeButton.Center().x);
        tap.button.y = static_cast<int>(layout.closeButton.Center().y);
        presenter.HandleEvent(tap);
        EXPECT_TRUE(presenter.TakeCloseRequest());
        EXPECT_FALSE(presenter.TakeCloseRequest()) << "once";

        state.card.kind = plat::AdCardKind::Interstitial;
        presenter.Present(state);
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_ESCAPE;
        presenter.HandleEvent(key);
        EXPECT_TRUE(presenter.TakeCloseRequest());
    }
    // The presenter took its pass and its listener with it.
    display->GetRenderer().RenderFrame();
}

}  // namespace
