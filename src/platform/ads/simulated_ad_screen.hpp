#pragma once
// The screen both simulated advert networks share: one full-screen card at a time, which ends
// when its countdown runs out or the player closes it, and the bottom banner strip. Times are the
// real-time clock's (the unscaled frame clock). Each network calls Update from its Poll, so a
// card's end reaches the network on the main thread, in the input phase. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/ads/ad_presenter.hpp"
#include "platform/real_time.hpp"

namespace plat {

enum class AdCardEnd { TimeUp, Closed };

// Names a card put up; 0 is none.
using AdCardId = std::uint64_t;

class SimulatedAdScreen {
public:
    explicit SimulatedAdScreen(SecondsClock clock = FrameRealTime);

    // Replaces the presenter; null puts the headless one back.
    void SetPresenter(std::unique_ptr<AdPresenter> presenter);

    // Puts a card up for the given seconds; onEnd hears how it ended, once, from a later Update.
    // 0 while another card is up.
    AdCardId OpenCard(AdCardKind kind, double seconds, std::function<void(AdCardEnd)> onEnd);
    // Takes a card down without a word to its onEnd (its network is going away).
    void DropCard(AdCardId card);
    bool CardUp() const { return card_ != 0; }
    // The player closes the card that is up (a tap, the close key, or a test); nothing otherwise.
    void RequestClose();

    void SetBanner(bool up, BannerSize size);
    // The banner's size on this screen: the full width, at the standard 320 x 50 shape.
    BannerSize BannerSizeForWidth() const;

    // Ends a card whose time is up or that was closed, and tells the presenter what is up.
    void Update();

    double Now() const { return clock_(); }

private:
    SecondsClock clock_;
    std::unique_ptr<AdPresenter> presenter_;
    std::function<void(AdCardEnd)> onEnd_;
    AdCardId card_ = 0;
    AdCardId nextCard_ = 1;
    AdCardKind kind_ = AdCardKind::Interstitial;
    double openedAt_ = 0;
    double seconds_ = 0;
    bool closeRequested_ = false;
    bool bannerUp_ = false;
    BannerSize banner_;
};

}  // namespace plat
