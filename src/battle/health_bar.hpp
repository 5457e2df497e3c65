#pragma once
// The battle's one shared health value, a whole number from 0 to the song's maximum, moved by the
// tuned rates and shown as a tug-of-war bar between the player's and the opponent's icons: the
// fill is the opponent's share, the slider carrying the icons the player's. The icons turn to
// their dying faces near either end; `onDie` is raised when health reaches 0. Main thread only;
// the bar moves with a 0.5 s tween, a new one replacing the one running.
#include "battle/battle_event.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/tween/tween_handle.hpp"

namespace eng::ui {
class Image;
class Slider;
class Text;
}  // namespace eng::ui

namespace br {

class MapData;

class HealthBar : public eng::Component {
public:
    static constexpr float kTweenSeconds = 0.5f;

    int currentHealth = 30;
    eng::Ref<eng::ui::Image> fillImage;
    eng::Ref<eng::ui::Slider> iconSlider;
    eng::Ref<eng::ui::Image> myIcon;
    eng::Ref<eng::ui::Image> opIcon;
    eng::Ref<eng::ui::Text> txtHealth;
    BattleEvent<> onDie;
    int maxHealth = 0;

    // Maximum from the stage (or the tuning table when the stage gives 0 or less), times the
    // health boost cut to a whole number; play starts at half of it.
    void Reset(const MapData* stage);
    void Increase(int n);
    void Decrease(float d);
    void RefillFull();
    // Tweens the fill and the slider to the current health, and sets the icons and the number.
    void UpdateBar();
    // Before a song: makes the health figure's room for the maximum, so that it never grows in
    // play.
    void ReserveText();

    void OnDestroy() override;

private:
    void UpdateIcons();

    eng::TweenHandle fillTween_;
    eng::TweenHandle sliderTween_;
};

}  // namespace br
