/*
 * Starts one relative tween of 360 degrees, so each restart meets the end of the last turn without
 * a jump.
 */
#include "screens/rotation_loop.hpp"

#include "engine/tween/tween_manager.hpp"

namespace br {

void RotationLoop::Start() {
    eng::Tweens()
        .Rotate(GetTransform(), 360.0f, timePerLoop, eng::Space::Local)
        .SetRelative()
        .SetEase(eng::Ease::Linear)
        .SetLoops(kRepeats, eng::LoopType::Restart);
}

}  // namespace br
