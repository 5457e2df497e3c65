#pragma once
// The three boosts a rewarded advert buys for the next song. The numbers are part of the game's
// data (boost buttons set in scenes).

namespace br {

enum class BoostType : int { Health = 0, SpeedDown = 1, SpeedUp = 2 };

}  // namespace br
