/*
 * Times one full-screen card against the clock and passes the state of card and banner to the
 * presenter. OpenCard stores the end callback, and a later Update runs it once the time is up or a
 * close was requested. DropCard forgets the callback unrun.
 */
#include "platform/ads/simulated_ad_screen.hpp"

#include <algorithm>
#include <cmath>

namespace plat {

SimulatedAdScreen::SimulatedAdScreen(SecondsClock clock)
    : clock_(std::move(clock)), presenter_(std::make_unique<HeadlessAdPresenter>()) {}

void SimulatedAdScreen::SetPresenter(std::unique_ptr<AdPresenter> presenter) {
    presenter_ = presenter ? std::move(presenter) : std::make_unique<HeadlessAdPresenter>();
}

AdCardId SimulatedAdScreen::OpenCard(AdCardKind kind, double seconds,
                                     std::function<void(AdCardEnd)> onEnd) {
    // An empty callback is refused as well; ids start at 1, so 0 can only mean refusal.
    if (CardUp() || !onEnd) return 0;
    card_ = nextCard_++;
    onEnd_ = std::move(onEnd);
    kind_ = kind;
    openedAt_ = Now();
    seconds_ = seconds;
    closeRequested_ = false;
    // A close asked for before the card went up is not meant for it.
    presenter_->TakeCloseRequest();
    return card_;
}

void SimulatedAdScreen::DropCard(AdCardId card) {
    // A stale id matches nothing, so a late drop cannot take down a card opened since.
    if (card == 0 || card != card_) return;
    card_ = 0;
    onEnd_ = nullptr;
}

void SimulatedAdScreen::RequestClose() {
    if (CardUp()) closeRequested_ = true;
}

void SimulatedAdScreen::SetBanner(bool up, BannerSize size) {
    bannerUp_ = up;
    banner_ = size;
}

BannerSize SimulatedAdScreen::BannerSizeForWidth() const {
    const int width = std::max(presenter_->ScreenWidth(), 0);
    // A width of 1080 gives 168.75, rounded to 169.
    return {width, static_cast<int>(std::lround(width * 50.0 / 320.0))};
}

void SimulatedAdScreen::Update() {
    if (CardUp()) {
        if (presenter_->TakeCloseRequest()) closeRequested_ = true;
        const double elapsed = Now() - openedAt_;
        if (closeRequested_ || elapsed >= seconds_) {
            // Time up wins over a close in the same frame: the advert was watched to its end.
            const AdCardEnd end = elapsed >= seconds_ ? AdCardEnd::TimeUp : AdCardEnd::Closed;
            // The card is cleared before its callback runs, so that the callback may open another
            // card and this cleanup cannot wipe it out.
            auto onEnd = std::move(onEnd_);
            onEnd_ = nullptr;
            card_ = 0;
            closeRequested_ = false;
            onEnd(end);
        }
    }
    // Built after the callback, so a card opened there is presented in this same Update.
    AdScreenState state;
    state.cardUp = CardUp();
    if (state.cardUp) state.card = {kind_, seconds_, std::max(0.0, seconds_ - (Now() - openedAt_))};
    state.bannerUp = bannerUp_;
    state.banner = banner_;
    presenter_->Present(state);
}

}  // namespace plat
