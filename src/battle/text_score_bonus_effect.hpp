#pragma once
// The judgement popup of a stage: the label of the judgement (PERFECT, GOOD, COOL or BAD) and
// the combo text under it, which grows in, holds and fades out. A new judgement cuts a running
// popup short. Main thread only; the popup runs as two tweens.
#include <string_view>

#include "battle/touch_state.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace eng::ui {
class Text;
}

namespace br {

class TextScoreBonusEffect : public eng::Component {
public:
    static constexpr float kGrowSeconds = 0.1f;
    static constexpr float kHoldSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.4f;

    // The combo text's colour per judgement; opaque, as they also restore its alpha.
    eng::Color colorEffectBad = eng::Color::White();
    eng::Color colorEffectCool = eng::Color::White();
    eng::Color colorEffectGood = eng::Color::White();
    eng::Color colorEffectPerfect = eng::Color::White();
    eng::Ref<eng::SceneObject> gTextBad;
    eng::Ref<eng::SceneObject> gTextCool;
    eng::Ref<eng::SceneObject> gTextGood;
    eng::Ref<eng::SceneObject> gTextPerfect;
    eng::Ref<eng::ui::Text> mainText;

    void PlayEffectByState(TouchState state, std::string_view text);
    // Before a song: makes the combo text's room for the song's longest combo.
    void ReserveCombo(int longestCombo);
};

}  // namespace br
