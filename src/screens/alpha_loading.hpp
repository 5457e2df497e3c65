#pragma once
// Stand-in for the loading overlay, until the shared widgets are built: one overlay kept across
// scene loads, found or made by Instance, whose raise and lower only log for now.
// Main thread only.
#include "engine/core/component.hpp"

namespace br {

class AlphaLoading : public eng::Component {
public:
    // The overlay in use, made when there is none; null only without a world.
    static AlphaLoading* Instance();

    // Raises the overlay, fading in over fadeTime seconds.
    void StartLoading(float fadeTime);
    // Lowers the overlay, fading out over fadeTime seconds.
    void EndLoading(float fadeTime);
};

}  // namespace br
