/*
 * Maps a normalised playback time to the index of the frame to show, or -1 for an empty clip.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

int AnimationClip::FrameAt(double normalizedTime) const {
    int count = FrameCount();
    if (count == 0) return -1;
    double t =
        loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0, 1.0);
    // The 1e-9 stops a product rounded just below a whole number from showing the previous frame;
    // min keeps time 1 on the last frame.
    return std::min(count - 1, static_cast<int>(std::floor(t * count + 1e-9)));
}

}  // namespace eng
