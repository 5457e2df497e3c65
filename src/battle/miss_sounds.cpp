/*
 * Requests the wrong-tap sounds in the background, and moves each finished one from its request
 * slot to its clip slot when it is next asked for.
 */
#include "battle/miss_sounds.hpp"

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "foundation/audio_manager2.hpp"

namespace br {
namespace {

std::string Name(int number) {
    return "missnote" + std::to_string(number);
}

}  // namespace

void MissSounds::Load() {
    for (int i = 0; i < kCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Neither a held clip nor a load under way is requested again, so repeated calls are
        // harmless.
        if (clips_[k] || requests_[k]) continue;
        requests_[k] = eng::Resources::LoadAsync<eng::AudioClip>(
            AudioManager2::ClipPath(AudioCategory::SFX, Name(i + 1)));
    }
}

std::shared_ptr<const eng::AudioClip> MissSounds::Clip(int number) {
    if (number < 1 || number > kCount) return nullptr;
    const auto k = static_cast<std::size_t>(number - 1);
    if (!clips_[k] && requests_[k] && requests_[k]->IsDone()) {
        // If the load gave null, both slots end up empty: Play keeps using the name, and a later
        // Load requests the sound again.
        clips_[k] = requests_[k]->Asset();
        // A sound that is missing stays looked up by name, which logs it.
        requests_[k].reset();
    }
    return clips_[k];
}

void MissSounds::Play(AudioManager2& sounds, int number, float volume) {
    if (std::shared_ptr<const eng::AudioClip> clip = Clip(number))
        sounds.PlaySFX(std::move(clip), volume);
    else
        sounds.PlaySFX(Name(number), {}, volume);
}

}  // namespace br
