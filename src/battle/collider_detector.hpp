#pragma once
// A moment on contact: when another collider enters this object's trigger area and the other
// object carries a detector whose `myID` is one of `otherIDs` (exact text), every effect of
// `triggers` fires in order. Only the detector that lists the other reacts. Main thread only;
// called in the world's Fixed phase.
#include <string>
#include <vector>

#include "battle/do_trigger.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class ColliderDetector : public eng::Cloneable<ColliderDetector> {
public:
    std::vector<eng::Ref<DoTrigger>> triggers;
    std::string myID;
    std::vector<std::string> otherIDs;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void RemapRefs(eng::RefRemap& remap) override;
    void FireTriggers();
};

}  // namespace br
