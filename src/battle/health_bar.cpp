/*
 * Moves one health number between 0 and its maximum and redraws the bar after each change. Reset
 * has to come first, as it sets the maximum that the other methods clamp to and divide by.
 * Increase, Decrease and RefillFull change the number at once and end in UpdateBar, which tweens
 * the fill and the slider from where they stand but sets the figure and the icons immediately.
 */
#include "battle/health_bar.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/character.hpp"
#include "battle/game_controller.hpp"
#include "battle/level_choices.hpp"
#include "battle/map_data.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"

namespace br {
namespace {

void ShowIcon(eng::ui::Image* image, std::shared_ptr<eng::Sprite> sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    // The icon keeps its width and takes the height of the sprite's proportions.
    eng::ui::RectTransform* rect = image->GetRectTransform();
    // Without a sprite the old size stays, and a zero width is kept out of the division below. An
    // icon 80 wide with a 100 x 150 sprite becomes 120 high.
    if (!sprite || !rect || sprite->rect.width <= 0.0f) return;
    const float width = rect->GetRect().width;
    rect->SetSizeWithCurrentAnchors(eng::ui::Axis::Vertical,
                                    width * sprite->rect.height / sprite->rect.width);
}

std::shared_ptr<eng::Sprite> Face(const eng::Ref<Character>& character, bool dying) {
    if (!character) return nullptr;
    return dying ? character->iconDie : character->icon;
}

}  // namespace

void HealthBar::Reset(const MapData* stage) {
    const int base = stage && stage->maxHealth > 0 ? stage->maxHealth : GameConfig::maxHealth;
    maxHealth = static_cast<int>(static_cast<float>(base) * BoostHealthRate());
    // A boost rate below 1 can cut the maximum to 0; the bar then keeps the tuned maximum.
    if (maxHealth <= 0) maxHealth = GameConfig::maxHealth;
    currentHealth = maxHealth / 2;
    UpdateBar();
}

void HealthBar::Increase(int n) {
    currentHealth = std::clamp(currentHealth + n * GameConfig::healthIncreaseRate, 0, maxHealth);
    UpdateBar();
}

void HealthBar::Decrease(float d) {
    // The cast drops the fraction: a rate of 5 with d = 0.5 loses 2, and a product below 1 loses
    // nothing.
    const int loss = static_cast<int>(static_cast<float>(GameConfig::healthDecreaseRate) * d);
    currentHealth = std::clamp(currentHealth - loss, 0, maxHealth);
    // Raised before the redraw, so the bar shows health as the handlers leave it. Each further
    // call that leaves health at 0 raises it again.
    if (currentHealth <= 0) onDie.Invoke();
    UpdateBar();
}

void HealthBar::RefillFull() {
    currentHealth = maxHealth;
    UpdateBar();
}

void HealthBar::UpdateBar() {
    if (maxHealth <= 0) return;
    // Health 30 of 100 gives f = 0.7 for the fill, and the slider goes to 0.3.
    const float f = static_cast<float>(maxHealth - currentHealth) / static_cast<float>(maxHealth);
    eng::TweenManager& tweens = eng::Tweens();
    fillTween_.Kill();
    sliderTween_.Kill();
    if (eng::ui::Image* fill = fillImage.Get()) {
        // The tween may outlive the image, so the callback holds a checked handle instead of the
        // raw pointer.
        eng::Ref<eng::ui::Image> ref = fill;
        fillTween_ = tweens.Value(fill, fill->FillAmount(), f, kTweenSeconds, [ref](float v) {
            if (ref) ref->SetFillAmount(v);
        });
    }
    if (eng::ui::Slider* slider = iconSlider.Get()) {
        eng::Ref<eng::ui::Slider> ref = slider;
        sliderTween_ =
            tweens.Value(slider, slider->Value(), 1.0f - f, kTweenSeconds, [ref](float v) {
                if (ref) ref->SetValue(v);
            });
    }
    UpdateIcons();
    if (eng::ui::Text* text = txtHealth.Get()) text->SetText(std::to_string(currentHealth));
}

void HealthBar::ReserveText() {
    if (eng::ui::Text* text = txtHealth.Get())
        text->Reserve(std::to_string(std::max(maxHealth, currentHealth)));
}

void HealthBar::UpdateIcons() {
    GameController* controller = GameController::THIS.Get();
    MapData* stage = controller ? controller->mapData.Get() : nullptr;
    if (!stage) return;
    // Both bounds are cut to whole numbers and both are inclusive. With a maximum of 50 they are
    // 12 and 37: the player's dying face shows at 12 or less, the opponent's at 37 or more.
    const int quarter = maxHealth / 4;
    const int threeQuarters = (maxHealth * 3) / 4;
    if (currentHealth > quarter) {
        ShowIcon(myIcon.Get(), Face(stage->myPlayer, false));
        ShowIcon(opIcon.Get(), Face(stage->opPlayer, currentHealth >= threeQuarters));
    } else {
        ShowIcon(myIcon.Get(), Face(stage->myPlayer, true));
        ShowIcon(opIcon.Get(), Face(stage->opPlayer, false));
    }
}

void HealthBar::OnDestroy() {
    fillTween_.Kill();
    sliderTween_.Kill();
}

}  // namespace br
