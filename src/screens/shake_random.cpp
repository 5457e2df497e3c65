#include "screens/shake_random.hpp"

#include <random>

#include "engine/tween/tween_manager.hpp"
#include "foundation/random_util.hpp"

namespace br {

void ShakeRandom::Start() {
    startDelay =
        std::uniform_real_distribution<float>(minTime, maxTime)(RandomUtil::SharedRandom());
    eng::TweenManager& tweens = eng::Tweens();
    // Our rotations turn about the view axis only, so the shake takes the strength's z.
    eng::TweenHandle shake = tweens.ShakeRotation(GetTransform(), timeShake, strengthRotate.z,
                                                  {10, 90.0f, eng::ShakeFade::Out});
    tweens.Sequence().AppendInterval(startDelay).Append(shake).SetLoops(kRepeats).SetId(this);
}

void ShakeRandom::OnDestroy() {
    eng::Tweens().Kill(this);
}

}  // namespace br
