#pragma once
// A family of effect sounds named with a number ("missnote1" to "missnote3" for a wrong tap,
// "intro1" to "intro5" for the start count). They are loaded in the background before they are
// needed and then held, so that playing one neither looks it up by name nor decodes it on the
// main thread. Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.hpp"

namespace eng {
class AudioClip;
}

namespace br {

class AudioManager2;

class NumberedSounds {
public:
    // The sounds stem + 1 to stem + count among the effects.
    NumberedSounds(std::string_view stem, int count);

    int Count() const { return static_cast<int>(clips_.size()); }
    // Starts loading the sounds that are not held yet.
    void Load();
    // Plays sound `number` (1 to Count()) at the volume (-1: the stored effect volume): the held
    // clip, or, while it has not arrived, the sound looked up by name as an effect (a missing
    // sound is logged each time).
    void Play(AudioManager2& sounds, int number, float volume);
    // The clip held for sound `number`, or null while it has not arrived.
    std::shared_ptr<const eng::AudioClip> Clip(int number);

private:
    std::string Name(int number) const;

    std::string stem_;
    std::vector<std::shared_ptr<eng::ResourceRequest<eng::AudioClip>>> requests_;
    std::vector<std::shared_ptr<const eng::AudioClip>> clips_;
};

}  // namespace br
