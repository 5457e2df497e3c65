#pragma once
// The revive offer shown when the player has lost: a three-second countdown, then a rewarded
// interstitial advert; watching it to the end revives the player where they lost, anything else
// ends in game over. With no rewarded interstitial loaded the offer closes in the frame it opened
// and the game is over.
#include "engine/core/component.hpp"
#include "engine/routine/routine.hpp"

namespace br {

class ReplayGame : public eng::Component {
public:
    static constexpr double kCountDownSeconds = 3.0;

    void OnEnable() override;
    // Hides the offer, stops the countdown without its finish and ends the game.
    void Skip();
    // The countdown's finish: the advert, then the offer hides.
    void OnCountDownFinished();
    void ShowAdsRewardToRevival();

private:
    eng::Routine CountDown();
    eng::RoutineHandle countDown_;
};

}  // namespace br
