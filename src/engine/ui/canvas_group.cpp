/*
 * Clamps a group's alpha and answers whether an object may take input.
 */
#include "engine/ui/canvas_group.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"

namespace eng::ui {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

// One blocking group anywhere up the chain decides, so an interactable inner group cannot undo it.
bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get());
                g && g->Enabled() && !g->Interactable())
                return false;
    return true;
}

}  // namespace eng::ui
