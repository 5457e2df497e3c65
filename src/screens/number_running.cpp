#include "screens/number_running.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "foundation/number_text.hpp"
#include "foundation/text_util.hpp"

namespace br {
namespace {

// The whole step that covers `distance` in `frames` frames, truncated toward zero. A run of no
// frames (a zero duration) covers it in one; endless frames (a frame without time) give 0. The
// step is kept within an int.
int StepFor(double distance, double frames) {
    if (std::isinf(frames)) return 0;
    const double step = frames > 0 ? distance / frames : distance;
    constexpr double kMax = std::numeric_limits<int>::max();
    if (!std::isfinite(step)) return 0;
    return static_cast<int>(std::trunc(std::clamp(step, -kMax, kMax)));
}

}  // namespace

void NumberRunning::Start() {
    if (!text) text = Owner().GetComponent<eng::ui::Text>();
}

void NumberRunning::startRun(double from, double to, float duration,
                             std::function<void()> complete) {
    numFrom = from;
    numTo = to;
    const double frameTime = GetWorld().GetTime().deltaTime;
    const double frames =
        frameTime > 0 ? duration / frameTime : std::numeric_limits<double>::infinity();
    stepPerFrame = StepFor(to - from, frames);
    if (stepPerFrame == 0 && from != to) stepPerFrame = from < to ? 1 : -1;
    isRunning = true;
    if (from == to) {
        // Called now and not kept, so the frame that ends the run does not call it again.
        if (complete) complete();
        onComplete = {};
        return;
    }
    onComplete = std::move(complete);
}

void NumberRunning::Update() {
    if (!isRunning) return;
    const double step = stepPerFrame;
    const bool moreToGo = stepPerFrame > 0 ? numFrom < numTo - step : numFrom > numTo - step;
    if (moreToGo)
        numFrom += step;
    else
        Finish();
    setText(prefix + FormatNumber(numFrom) + suffix);
}

void NumberRunning::Finish() {
    numFrom = numTo;
    isRunning = false;
    if (std::function<void()> done = std::exchange(onComplete, {})) done();
}

void NumberRunning::setText(std::string_view value) {
    if (eng::ui::Text* label = text.Get()) label->SetText(value);
}

std::string NumberRunning::FormatNumber(double value) const {
    return isDotFormat ? TextUtil::FormatNumberDot(value) : FormatInvariantDouble(value);
}

}  // namespace br
