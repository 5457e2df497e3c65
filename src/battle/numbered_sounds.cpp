/*
 * Loads a numbered family of sounds ahead of use. Load starts the requests, Clip moves a finished
 * one into clips_, and Play falls back to the name while no clip is held.
 */
#include "battle/numbered_sounds.hpp"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_clip.hpp"
#include "foundation/audio_manager2.hpp"

namespace br {

NumberedSounds::NumberedSounds(std::string_view stem, int count)
    : stem_(stem),
      requests_(static_cast<std::size_t>(std::max(count, 0))),
      clips_(requests_.size()) {}

std::string NumberedSounds::Name(int number) const {
    return stem_ + std::to_string(number);
}

void NumberedSounds::Load() {
    for (std::size_t k = 0; k < clips_.size(); ++k) {
        // Held and pending sounds are skipped, so Load can be called repeatedly.
        if (clips_[k] || requests_[k]) continue;
        // Slots count from 0 and sounds from 1, so slot 0 is sound 1.
        const std::string path =
            AudioManager2::ClipPath(AudioCategory::SFX, Name(static_cast<int>(k) + 1));
        // A missing sound is said so when it is played, as before.
        if (eng::Resources::Exists(path))
            requests_[k] = eng::Resources::LoadAsync<eng::AudioClip>(path);
    }
}

std::shared_ptr<const eng::AudioClip> NumberedSounds::Clip(int number) {
    if (number < 1 || number > Count()) return nullptr;
    const auto k = static_cast<std::size_t>(number - 1);
    if (!clips_[k] && requests_[k] && requests_[k]->IsDone()) {
        clips_[k] = requests_[k]->Asset();
        // A sound that is missing stays looked up by name, which logs it.
        requests_[k].reset();
    }
    return clips_[k];
}

void NumberedSounds::Play(AudioManager2& sounds, int number, float volume) {
    if (std::shared_ptr<const eng::AudioClip> clip = Clip(number))
        sounds.PlaySFX(std::move(clip), volume);
    else
        sounds.PlaySFX(Name(number), {}, volume);
}

}  // namespace br
