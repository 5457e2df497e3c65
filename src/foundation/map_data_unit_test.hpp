#pragma once
// A data check placed in a test scene: when it first updates, it logs an error for every stage
// definition without its instrumental clip and for every clip whose name (up to its first "_",
// lower-cased) is not part of the stage's object name. Main thread only.
//
// Scene data: `listMap`.
#include <vector>

#include "battle/map_data.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace br {

class MapDataUnitTest : public eng::Component {
public:
    std::vector<eng::Ref<MapData>> listMap;

    void Start() override;
    void TestAllMusicFileInMapData();
};

}  // namespace br
