/*
 * Plays the listed clips as effects in one go, or nothing without an audio manager.
 */
#include "battle/play_sound_trigger.hpp"

#include "foundation/audio_manager2.hpp"

namespace br {

void PlaySoundTrigger::Trigger() {
    AudioManager2* audio = AudioManager2::Instance();
    if (!audio) return;
    for (const auto& clip : listAudioClip)
        audio->PlaySFX(clip);
}

}  // namespace br
