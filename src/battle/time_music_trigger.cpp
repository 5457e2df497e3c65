/*
 * Polls the song clock each frame and, once it has passed the set time, fires the listed effects a
 * single time.
 */
#include "battle/time_music_trigger.hpp"

#include "battle/game_controller.hpp"
#include "battle/music_controller.hpp"
#include "battle/trigger_random.hpp"
#include "engine/core/template.hpp"

namespace br {
namespace {

void FireOne(const eng::Ref<DoTrigger>& ref) {
    // The random pick does not test the effects; a gone one is simply passed over.
    if (DoTrigger* trigger = ref.Get()) trigger->Trigger();
}

}  // namespace

void TimeMusicTrigger::Update() {
    if (isTriggered) return;
    const GameController* controller = GameController::THIS.Get();
    const MusicController* music = controller ? controller->musicController.Get() : nullptr;
    if (!music) return;
    // A song time equal to timeTrigger still waits.
    if (!(music->GetCurrentTimePlay() > timeTrigger)) return;
    // Marked before firing, so that an effect leading back into Update can not fire the list
    // twice.
    isTriggered = true;
    Fire();
}

void TimeMusicTrigger::Fire() {
    if (numTriggerRandom <= 0) {
        for (const auto& ref : listTrigger)
            FireOne(ref);
        return;
    }
    // The count goes in by reference and is cut to the list: 5 with 3 effects leaves
    // numTriggerRandom at 3.
    TriggerRandom<eng::Ref<DoTrigger>>(listTrigger, numTriggerRandom, FireOne);
}

void TimeMusicTrigger::RemapRefs(eng::RefRemap& remap) {
    for (auto& ref : listTrigger)
        remap.Remap(ref);
}

}  // namespace br
