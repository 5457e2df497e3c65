#pragma once
// The revive offer shown when the player has lost: a three-second countdown, then a rewarded
// interstitial advert; watching it to the end revives the player where they lost, anything else
// ends in game over. With no rewarded interstitial loaded the offer closes in the frame it opened
// and the game is over. Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class TimeCountDown;

class ReplayGame : public eng::Component {
public:
    static constexpr int kCountDownSeconds = 3;

    eng::Ref<TimeCountDown> txtCountDown;

    void OnEnable() override;
    // Declines the offer: hides it, stops the countdown without its finish and ends the game. The
    // scene may bind it to a button.
    void Skip();
    // The countdown's finish: the advert, then the offer hides.
    void OnCountDownFinished(bool finished);
    void ShowAdsRewardToRevival();
};

}  // namespace br
