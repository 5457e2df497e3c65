/*
 * Answers a trigger contact by looking up the other object's detector and, when its ID is listed,
 * firing this detector's effects.
 */
#include "battle/collider_detector.hpp"

#include <algorithm>

#include "engine/core/scene_object.hpp"
#include "engine/core/template.hpp"
#include "engine/physics/collider_2d.hpp"

namespace br {

void ColliderDetector::OnTriggerEnter2D(eng::Collider2D& other) {
    const ColliderDetector* detector = other.Owner().GetComponent<ColliderDetector>();
    if (!detector) return;
    // With an empty `otherIDs` nothing matches, so no contact fires.
    if (std::find(otherIDs.begin(), otherIDs.end(), detector->myID) == otherIDs.end()) return;
    FireTriggers();
}

void ColliderDetector::FireTriggers() {
    // References that resolve to null are skipped; the rest still fire.
    for (const auto& ref : triggers)
        if (DoTrigger* trigger = ref.Get()) trigger->Trigger();
}

void ColliderDetector::RemapRefs(eng::RefRemap& remap) {
    for (auto& ref : triggers)
        remap.Remap(ref);
}

}  // namespace br
