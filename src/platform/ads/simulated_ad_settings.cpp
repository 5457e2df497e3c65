/*
 * Brings operator settings into usable ranges and turns them into random outcomes from a seeded
 * engine.
 */
#include "platform/ads/simulated_ad_settings.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace plat {
namespace {

// A value of 120 becomes 100 and logs a warning.
int Percent(const char* name, int value) {
    const int clamped = std::clamp(value, 0, 100);
    if (clamped != value)
        eng::Log::Warning("Simulated adverts :: {} {} is outside 0 to 100; using {}", name, value,
                          clamped);
    return clamped;
}

double Seconds(const char* name, float value) {
    // NaN fails this comparison too and so becomes 0.
    if (value >= 0) return value;
    eng::Log::Warning("Simulated adverts :: {} {} is negative; using 0", name, value);
    return 0;
}

}  // namespace

SimulatedAdSettings SimulatedAdSettings::From(const OperatorSettings& settings) {
    SimulatedAdSettings out;
    out.fillPercent = Percent("adFillPercent", settings.adFillPercent);
    out.failurePercent = Percent("adFailurePercent", settings.adFailurePercent);
    out.showFailurePercent = Percent("adShowFailurePercent", settings.adShowFailurePercent);
    out.loadSeconds = Seconds("adLoadSeconds", settings.adLoadSeconds);
    out.interstitialSeconds = Seconds("interstitialSeconds", settings.interstitialSeconds);
    out.rewardedSeconds = Seconds("rewardedSeconds", settings.rewardedSeconds);
    return out;
}

bool AdDice::Chance(int percent) {
    // Certain outcomes return without a draw, so they do not advance the engine's sequence.
    if (percent <= 0) return false;
    if (percent >= 100) return true;
    // Draws run from 0 to 99: at 30 percent, the 30 values 0 to 29 succeed.
    return std::uniform_int_distribution<int>(0, 99)(engine_) < percent;
}

SimulatedLoad AdDice::RollLoad(const SimulatedAdSettings& settings) {
    // Fill is rolled only when there was no error: 20 percent failure with 50 percent fill gives
    // 20 percent errors, 40 filled and 40 unfilled.
    if (Chance(settings.failurePercent)) return SimulatedLoad::Error;
    return Chance(settings.fillPercent) ? SimulatedLoad::Filled : SimulatedLoad::NoFill;
}

}  // namespace plat
