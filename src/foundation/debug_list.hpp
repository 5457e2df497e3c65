#pragma once
// The development aid of a scene: adds the debug-console commands "kc" (misses cost no health)
// and "sc" (swap the player and opponent sides) when it wakes, and hides the scene's test
// objects when it first updates. Main thread only.
//
// Scene data: `listTestObject`.
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/scene_object.hpp"
#include "foundation/singleton.hpp"

namespace br {

class DebugList : public Singleton<DebugList> {
public:
    std::vector<eng::Ref<eng::SceneObject>> listTestObject;

    void Awake() override;
    void Start() override;

    // Switches the battle's no-lose flag on for 0 or more, off for a negative number.
    static void NotDie(int value);
    // Toggles the level controller's side swap and, in a running battle, swaps the stage's
    // characters.
    static void SwapCharacter();
};

}  // namespace br
