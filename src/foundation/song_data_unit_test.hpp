#pragma once
// A data check placed in a test scene: when it first updates, it logs an error for every song
// of the list whose stage template ("maps/" + id, for songs that ship with the game) or chart
// ("Level/" + file id) is not among the game's resources, then logs that it is done.
// Main thread only.
//
// Scene data: `songData`.
#include <memory>

#include "engine/core/component.hpp"
#include "foundation/song_data.hpp"

namespace br {

class SongDataUnitTest : public eng::Component {
public:
    std::shared_ptr<SongData> songData;

    void Start() override;
};

}  // namespace br
