#pragma once
// Haptics: short impacts of three strengths and a continuous effect of an intensity and a
// sharpness for a time, behind the player's global switch (the vibration setting). While the
// switch is off nothing plays. Main thread only.
#include <memory>
#include <vector>

namespace plat {

enum class HapticImpact { Light, Medium, Heavy };

class HapticsService {
public:
    virtual ~HapticsService() = default;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

    void Impact(HapticImpact impact) {
        if (enabled_) PlayImpact(impact);
    }
    // intensity and sharpness from 0 to 1.
    void StartContinuous(float intensity, float sharpness, float seconds) {
        if (enabled_) PlayContinuous(intensity, sharpness, seconds);
    }
    void StopContinuous() { StopPlaying(); }

protected:
    virtual void PlayImpact(HapticImpact impact) = 0;
    virtual void PlayContinuous(float intensity, float sharpness, float seconds) = 0;
    virtual void StopPlaying() = 0;

private:
    bool enabled_ = true;
};

// The haptics of tests: what would have played, in order.
class RecordingHaptics : public HapticsService {
public:
    struct Continuous {
        float intensity;
        float sharpness;
        float seconds;
    };

    const std::vector<HapticImpact>& Impacts() const { return impacts_; }
    const std::vector<Continuous>& ContinuousEffects() const { return continuous_; }
    int StopCount() const { return stops_; }

protected:
    void PlayImpact(HapticImpact impact) override { impacts_.push_back(impact); }
    void PlayContinuous(float intensity, float sharpness, float seconds) override {
        continuous_.push_back({intensity, sharpness, seconds});
    }
    void StopPlaying() override { ++stops_; }

private:
    std::vector<HapticImpact> impacts_;
    std::vector<Continuous> continuous_;
    int stops_ = 0;
};

// The haptics the game uses: a connected game controller's rumble until a test installs its own.
HapticsService& Haptics();
// Installs haptics (a test for its duration); returns the previous ones.
std::unique_ptr<HapticsService> InstallHaptics(std::unique_ptr<HapticsService> haptics);

}  // namespace plat
