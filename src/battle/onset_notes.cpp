#include "battle/onset_notes.hpp"

#include <algorithm>
#include <cmath>

namespace br {

int OnsetStrengthScale::NoteId(float strength, bool oddBlock) {
    if (!std::isfinite(strength)) strength = 0.0f;
    minOnsetStrength = std::min(minOnsetStrength, strength);
    const float range = std::max(maxOnsetStrength, strength) - minOnsetStrength;
    double divisor = 1.0;
    if (range < 4.0f) {
        maxOnsetStrength = minOnsetStrength + 1.0f;
    } else {
        divisor = range;
        maxOnsetStrength = std::max(maxOnsetStrength, strength);
    }
    // In doubles: a strength far above the scale must not overflow an int on its way to the id.
    const double scaled = std::fabs(std::trunc(static_cast<double>(strength) * 100.0 / divisor));
    return static_cast<int>(std::fmod(scaled, oddBlock ? 8.0 : 4.0));
}

int BeatBlock(std::size_t beatCount, int beatsSwitchCharacter) {
    if (beatsSwitchCharacter <= 0) return 0;
    return static_cast<int>(beatCount / static_cast<std::size_t>(beatsSwitchCharacter));
}

}  // namespace br
