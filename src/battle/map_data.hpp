#pragma once
// The stage definition: the one component of a stage template that describes the stage to the
// battle. For now it holds the song clips a stage may carry, which the song player and the data
// checks read, and answers the debug side swap with one log line; the rest of the stage follows
// with the battle scene. Main thread only.
#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace br {

class MapData : public eng::Cloneable<MapData> {
public:
    // The song's own instrumental and voice clips. With musicInst set no audio file is loaded.
    std::shared_ptr<const eng::AudioClip> musicInst;
    std::shared_ptr<const eng::AudioClip> musicVoice;  // empty for a stage without a voice clip

    // Exchanges the player and opponent characters of the running stage.
    void SwapCharacter();
};

}  // namespace br
