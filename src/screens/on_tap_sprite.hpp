#pragma once
// A tappable sprite in the world (a letter tile): when a press lands on its collider it logs,
// raises onTap and, when a messageObject is set, sends that object the message "OnLetterTapped"
// with this component as the argument. Presses arrive as the "OnMouseDown" message in the
// world's Fixed phase (engine/physics/physics_2d.hpp). Main thread only.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/signal.hpp"

namespace eng {
class SceneObject;
}

namespace br {

class OnTapSprite : public eng::Component {
public:
    static constexpr const char* kTapMessage = "OnLetterTapped";

    bool HandleMessage(std::string_view name, std::string_view argument) override;
    void OnMouseDown();

    eng::ui::Signal<> onTap;
    eng::Ref<eng::SceneObject> messageObject;  // optional
};

}  // namespace br
