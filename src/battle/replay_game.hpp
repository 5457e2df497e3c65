#pragma once
// The revive offer shown when the player has lost: a short countdown, then a rewarded advert;
// watching it to the end revives the player, anything else ends in game over.
//
// Outline: with no rewarded advert ready the offer closes at once and the game is over, as it
// should; the countdown and the advert are still to come.
#include "engine/core/component.hpp"

namespace br {

class ReplayGame : public eng::Component {
public:
    void OnEnable() override;
    // Hides the offer and ends the game.
    void Skip();
};

}  // namespace br
