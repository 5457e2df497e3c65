/*
 * Fires a list of clips on every enable, skipping null entries; without an audio manager nothing
 * plays.
 */
#include "screens/play_sound_on_enable.hpp"

#include "engine/audio/audio_clip.hpp"
#include "foundation/audio_manager2.hpp"

namespace br {

void PlaySoundOnEnable::OnEnable() {
    AudioManager2* audio = AudioManager2::Instance();
    if (!audio) return;
    for (const auto& clip : listAudioClip)
        if (clip) audio->PlaySFX(clip);
}

}  // namespace br
