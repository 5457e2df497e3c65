/*
 * Turns the physics press message into a tap: onTap's listeners run first, then the handler object
 * gets its message. Other messages are reported as not handled.
 */
#include "screens/on_tap_sprite.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/physics/physics_2d.hpp"

namespace br {

bool OnTapSprite::HandleMessage(std::string_view name, std::string_view) {
    if (name != eng::Physics2D::kPressMessage) return false;
    OnMouseDown();
    return true;
}

void OnTapSprite::OnMouseDown() {
    eng::Log::Info("Sprite Clicked {}", Name());
    eng::Ref<OnTapSprite> self = this;
    // Nothing of this object may be touched after this call until self is checked.
    onTap.Invoke();
    // A listener may have destroyed the tile or its handler.
    if (!self) return;
    if (eng::SceneObject* handler = messageObject.Get()) handler->SendMessage(kTapMessage, *this);
}

}  // namespace br
