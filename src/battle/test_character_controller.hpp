#pragma once
// The character-test tool of development runs: plays the first character of the scene from the
// keyboard. 0 long-note mode (the start), 1 sing mode, 2 miss mode; the arrow keys are the four
// lanes: pressed, a lane sings (sing mode), misses (miss mode) or starts its long pose (long-note
// mode); released, it ends the long pose in long-note mode. Keys are read in that order within a
// frame. Main thread only.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class Character;

class TestCharacterController : public eng::Component {
public:
    eng::Ref<Character> character;
    bool isSingMode = false;
    bool isMissMode = false;

    void Start() override;
    void Update() override;
    void OnLaneKeyDown(int lane);
    void OnLaneKeyUp(int lane);
};

}  // namespace br
