/*
 * Swings a world object along x by working out its place from the game clock each frame, not by
 * adding steps, so uneven frame times build up no drift.
 */
#include "screens/moving_loop.hpp"

#include <cmath>
#include <random>

#include "engine/core/world.hpp"
#include "foundation/random_util.hpp"

namespace br {

float MovingLoop::Offset(float range, float speed, float timeOffset, double t) {
    const double fraction = (std::cos((t + timeOffset) * speed) + 1.0) * 0.5;
    return static_cast<float>(-range + (2.0 * range) * fraction);
}

// Offset multiplies the result by the speed again, so the draw is a phase of 0 to 1 radian: a draw
// of 0.5 at speed 2 gives 0.25.
float MovingLoop::DrawTimeOffset(float speed) {
    const float draw =
        std::uniform_real_distribution<float>(0.0f, 1.0f)(RandomUtil::SharedRandom());
    // A speed of 0 stands still; the offset then does not matter.
    return speed != 0.0f ? draw / speed : 0.0f;
}

void MovingLoop::OnEnable() {
    timeOffset = DrawTimeOffset(speed);
}

void MovingLoop::Update() {
    currentOffset = Offset(range, speed, timeOffset, GetWorld().GetTime().time);
    eng::Transform& t = GetTransform();
    const eng::Vec3 p = t.Position();
    newPosition = {currentOffset, p.y, p.z};
    t.SetPosition(newPosition);
}

}  // namespace br
