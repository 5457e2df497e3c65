#pragma once
// Stand-in for the free-play song list, until the free-play screen is built: the progress store
// asks it to reload its rows after an unlock, which does nothing yet. Main thread only.
#include "engine/core/component.hpp"

namespace br {

class ListSongController : public eng::Component {
public:
    // Makes the list view reload its cells.
    void reload();
};

}  // namespace br
