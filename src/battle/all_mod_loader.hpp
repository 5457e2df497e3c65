#pragma once
// The loader of a medley stage, which switches stages at set song times.
//
// Outline: what the stage loader waits for and calls is here; the medley itself is still to come.
#include "engine/core/component.hpp"

namespace br {

class AllModLoader : public eng::Component {
public:
    bool isLoadMapDone = true;
    void SetCurrentMap() {}
};

}  // namespace br
