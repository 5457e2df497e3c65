#pragma once
// The judgement popup of a stage: PERFECT, GOOD, COOL or BAD and the combo text.
//
// Outline: the call the battle makes is here; the labels, colours and the popup's tween are still
// to come.
#include <string_view>

#include "battle/touch_state.hpp"
#include "engine/core/component.hpp"

namespace br {

class TextScoreBonusEffect : public eng::Component {
public:
    void PlayEffectByState(TouchState state, std::string_view text);
};

}  // namespace br
