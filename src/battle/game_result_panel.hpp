#pragma once
// The result panel at the end of a song: score, best score, misses, accuracy and a top-percentile
// figure.
//
// Outline: the component the HUD's result panel carries; its text is still to come.
#include "engine/core/component.hpp"

namespace br {

class GameResultPanel : public eng::Component {
public:
    void UpdateInfo() {}
};

}  // namespace br
