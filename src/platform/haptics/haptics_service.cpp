/*
 * Keeps the on/off switch and hands out the installed haptics.
 */
#include "platform/haptics/haptics_service.hpp"

#include "platform/haptics/controller_haptics.hpp"
#include "platform/service_slot.hpp"

namespace plat {

void HapticsService::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // An effect already playing must be stopped here, since the switch otherwise only holds back
    // new ones.
    if (!enabled) StopPlaying();
}

HapticsService& Haptics() {
    return SlotOf<HapticsService, ControllerHaptics>().Get();
}

std::unique_ptr<HapticsService> InstallHaptics(std::unique_ptr<HapticsService> haptics) {
    return SlotOf<HapticsService, ControllerHaptics>().Install(std::move(haptics));
}

}  // namespace plat
