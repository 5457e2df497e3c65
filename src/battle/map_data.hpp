#pragma once
// Stand-in for the stage definition of a stage template, until the battle's stage loading is
// built: it holds the stage's two song clips, which the data checks read, and answers the debug
// side swap with one log line. Main thread only.
#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace br {

class MapData : public eng::Component {
public:
    std::shared_ptr<const eng::AudioClip> musicInst;
    std::shared_ptr<const eng::AudioClip> musicVoice;  // empty for a stage without a voice clip

    // Exchanges the player and opponent characters of the running stage.
    void SwapCharacter();
};

}  // namespace br
