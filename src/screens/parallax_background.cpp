/*
 * Moves a layer by a share of the battle background's step each frame, measured from the position
 * remembered the frame before.
 */
#include "screens/parallax_background.hpp"

#include "battle/game_controller.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "foundation/game_static.hpp"

namespace br {

void ParallaxBackground::Start() {
    FindBackground();
}

void ParallaxBackground::FindBackground() {
    GameStatic* store = GameStatic::ins.Get();
    GameController* battle = store ? store->gameController.Get() : nullptr;
    eng::SceneObject* background = battle ? battle->background.Get() : nullptr;
    if (!background) return;
    backgroundTransform = background;
    // Starting from the present position makes the first step zero, so a background found late
    // does not make the layer jump.
    lastBackgroundPosition = background->GetTransform().Position();
}

void ParallaxBackground::LateUpdate() {
    if (!backgroundTransform) FindBackground();
    eng::SceneObject* background = backgroundTransform.Get();
    if (!background) return;
    const eng::Vec3 now = background->GetTransform().Position();
    const eng::Vec3 step = now - lastBackgroundPosition;
    eng::Transform& t = GetTransform();
    // With a multiplier of 0.5, a background step of 2 moves the layer by 1.
    t.SetPosition(t.Position() + step * parallaxEffectMultiplier);
    lastBackgroundPosition = now;
}

}  // namespace br
