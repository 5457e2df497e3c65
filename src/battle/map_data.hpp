#pragma once
// The stage definition: the one component of a stage template that describes the stage to the
// battle. For now it holds the song clips a stage may carry; the rest of the stage follows with
// the battle scene. Main thread only.
#include <memory>

#include "engine/core/component.hpp"

namespace eng {
class AudioClip;
}

namespace br {

class MapData : public eng::Cloneable<MapData> {
public:
    // The song's own instrumental and voice clips. With musicInst set no audio file is loaded.
    std::shared_ptr<const eng::AudioClip> musicInst;
    std::shared_ptr<const eng::AudioClip> musicVoice;
};

}  // namespace br
