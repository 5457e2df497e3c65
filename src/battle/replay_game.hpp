#pragma once
// The revive offer shown when the player has lost: a three-second countdown, then a rewarded
// interstitial advert; watching it to the end revives the player where they lost, anything else
// ends in game over. With no such advert loaded the offer closes in the frame it opens. Main
// thread only.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class TimeCountDown;

class ReplayGame : public eng::Component {
public:
    static constexpr int kCountDownSeconds = 3;

    eng::Ref<TimeCountDown> txtCountDown;

    void OnEnable() override;
    // Declines the offer: hides it and ends the game. The scene may bind it to a button.
    void Skip();
    void OnCountDownFinished(bool finished);
    void ShowAdsRewardToRevival();
};

}  // namespace br
