/*
 * Restarts an object's effects on every enable, not just the first; the particles do not depend on
 * a sound being set.
 */
#include "screens/play_on_enable.hpp"

#include "engine/core/scene_object.hpp"
#include "engine/render/particle_burst.hpp"
#include "foundation/audio_manager2.hpp"

namespace br {

void PlayOnEnable::OnEnable() {
    if (eng::ParticleBurst* particles = Owner().GetComponent<eng::ParticleBurst>())
        particles->Play();
    if (soundFx.empty()) return;
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(soundFx, "", -1.0f);
}

}  // namespace br
