#pragma once
// The three sounds of a wrong tap ("missnote1" to "missnote3" among the effects). They are loaded
// in the background when a song starts and then held, so that a wrong tap in play neither looks a
// sound up by name nor decodes one on the main thread. Main thread only.
#include <array>
#include <memory>

#include "engine/core/resources.hpp"

namespace eng {
class AudioClip;
}

namespace br {

class AudioManager2;

class MissSounds {
public:
    static constexpr int kCount = 3;

    // Starts loading the sounds that are not held yet.
    void Load();
    // Plays sound `number` (1 to kCount) at the volume: the held clip, or, while it has not
    // arrived, the sound looked up by name as an effect (a missing sound is logged each time).
    void Play(AudioManager2& sounds, int number, float volume);
    // The clip held for sound `number`, or null while it has not arrived.
    std::shared_ptr<const eng::AudioClip> Clip(int number);

private:
    std::array<std::shared_ptr<eng::ResourceRequest<eng::AudioClip>>, kCount> requests_;
    std::array<std::shared_ptr<const eng::AudioClip>, kCount> clips_;
};

}  // namespace br
