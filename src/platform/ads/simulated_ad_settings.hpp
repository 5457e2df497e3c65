#pragma once
// How the simulated advert networks behave, from the operator's settings: how often a load fills
// or fails, how often a show fails, how long a load takes and how long each kind of advert stays
// on screen; and the seeded dice they roll, so that a run is the same every time.
// Plain data; main thread.
#include <cstdint>
#include <random>

#include "platform/settings/operator_settings.hpp"

namespace plat {

struct SimulatedAdSettings {
    int fillPercent = 100;
    int failurePercent = 0;
    int showFailurePercent = 0;
    double loadSeconds = 1.0;
    double interstitialSeconds = 5.0;
    double rewardedSeconds = 15.0;

    // Percentages outside 0 to 100 and negative durations are brought into range with a warning.
    static SimulatedAdSettings From(const OperatorSettings& settings);
};

// What a simulated load comes to.
enum class SimulatedLoad { Filled, NoFill, Error };

class AdDice {
public:
    static constexpr std::uint32_t kDefaultSeed = 20240611;

    explicit AdDice(std::uint32_t seed = kDefaultSeed) : engine_(seed) {}

    // True with the given chance in percent (0 never, 100 always).
    bool Chance(int percent);
    // A load's outcome: an error first, then fill or no fill.
    SimulatedLoad RollLoad(const SimulatedAdSettings& settings);

private:
    std::mt19937 engine_;
};

}  // namespace plat
