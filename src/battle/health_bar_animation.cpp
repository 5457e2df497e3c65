/*
 * Copies the health slider's tweened value, not the health number, into the clip's position, so
 * the pose moves as smoothly as the bar.
 */
#include "battle/health_bar_animation.hpp"

#include "battle/game_controller.hpp"
#include "battle/health_bar.hpp"
#include "engine/anim/animator.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"

namespace br {

void HealthBarAnimation::Update() {
    eng::Animator* pose = animator.Get();
    GameController* controller = GameController::THIS.Get();
    if (!pose || !controller || !controller->isPlaying()) return;
    HealthBar* bar = controller->healthBar.Get();
    const eng::ui::Slider* slider = bar ? bar->iconSlider.Get() : nullptr;
    if (!slider) return;
    const float v = slider->Value();
    // With only runWhenIncrease set, values 0.5, 0.4, 0.6 pose at 0.5, 0.5, 0.6. Falls of 0.0001
    // or less are ignored.
    if (shownValue < 0.0f || (v > shownValue && runWhenIncrease) ||
        (v - shownValue < -0.0001f && runWhenDescrease))
        shownValue = v;
    pose->Play(animationName, 0, isReverse ? 1.0f - shownValue : shownValue);
    pose->speed = 0.0f;
}

}  // namespace br
