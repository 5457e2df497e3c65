#include "battle/text_score_bonus_effect.hpp"

#include <string>

#include "engine/core/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/text.hpp"

namespace br {

void TextScoreBonusEffect::PlayEffectByState(TouchState state, std::string_view text) {
    eng::Ref<eng::SceneObject> label;
    eng::Color color;
    switch (state) {
        case PERFECT:
            label = gTextPerfect;
            color = colorEffectPerfect;
            break;
        case GOOD:
            label = gTextGood;
            color = colorEffectGood;
            break;
        case COOL:
            label = gTextCool;
            color = colorEffectCool;
            break;
        case BAD:
            label = gTextBad;
            color = colorEffectBad;
            break;
        default:
            return;
    }
    for (const auto* o : {&gTextBad, &gTextCool, &gTextGood, &gTextPerfect})
        if (*o) (*o)->SetActive(false);
    if (label) label->SetActive(true);

    eng::ui::Text* combo = mainText.Get();
    if (!combo) return;
    combo->SetText(text);
    combo->SetColor(color);
    eng::TweenManager& tweens = eng::Tweens();
    // The popup's tweens have the text as their id, so this also stops a popup still running.
    tweens.Kill(combo);
    eng::Transform& t = combo->Owner().GetTransform();
    t.SetLocalScale({0.5f, 0.5f, 0.0f});
    // Two pooled tweens on one timeline rather than a sequence, whose list of items would be
    // allocated on every hit: the fade waits for the grow and the hold.
    tweens.Scale(t, eng::Vec3{1.0f, 1.0f, 1.0f}, kGrowSeconds).SetId(combo);
    tweens.Fade(*combo, 0.0f, kFadeSeconds)
        .SetDelay(kGrowSeconds + kHoldSeconds)
        .SetId(combo)
        .OnComplete([label] {
            if (label) label->SetActive(false);
        });
}

void TextScoreBonusEffect::ReserveCombo(int longestCombo) {
    // As the battle writes a combo (" x12").
    if (eng::ui::Text* combo = mainText.Get()) combo->Reserve(" x" + std::to_string(longestCombo));
}

}  // namespace br
