#pragma once
// How the simulated advert networks appear on screen: a full-screen card marked as an
// advertisement, with its countdown and a close button, and the banner strip at the bottom. The
// simulated screen tells the presenter what is up once a frame (in the platform's poll, input
// phase) and asks it whether the player closed the card; drawing happens in the render phase.
// Main thread only.
#include "platform/ads/mobile_ad_network.hpp"

namespace plat {

enum class AdCardKind {
    Interstitial,  // any tap or the close key closes it
    Rewarded,      // pays at the end of its countdown; the close button or key skips it
};

struct AdCardView {
    AdCardKind kind = AdCardKind::Interstitial;
    double seconds = 0;      // how long it stays up
    double secondsLeft = 0;  // of its countdown
};

struct AdScreenState {
    bool cardUp = false;
    AdCardView card;
    bool bannerUp = false;
    BannerSize banner;
};

class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    virtual void Present(const AdScreenState& state) = 0;
    // True once after the player asked to close the card that is up.
    virtual bool TakeCloseRequest() = 0;
    // The width of the screen in pixels, which the banner spans.
    virtual int ScreenWidth() const = 0;
};

// The presenter of a run without a display: nothing is drawn and nothing is tapped, so every card
// runs to the end of its countdown.
class HeadlessAdPresenter : public AdPresenter {
public:
    static constexpr int kScreenWidth = 540;

    void Present(const AdScreenState&) override {}
    bool TakeCloseRequest() override { return false; }
    int ScreenWidth() const override { return kScreenWidth; }
};

}  // namespace plat
