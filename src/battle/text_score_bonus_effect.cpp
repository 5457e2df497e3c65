#include "battle/text_score_bonus_effect.hpp"

namespace br {

void TextScoreBonusEffect::PlayEffectByState(TouchState, std::string_view) {}

}  // namespace br
