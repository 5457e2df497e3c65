#pragma once
// A flip-book of sprites on an image or a sprite renderer; the battle's receptors play it on taps.
//
// Outline: the calls the battle makes are here; the frames are still to come.
#include "engine/core/component.hpp"

namespace br {

class ImageAnimate : public eng::Component {
public:
    bool isLoop = true;
    bool isPlaying = false;

    void Play() { isPlaying = true; }
    void Stop() { isPlaying = false; }
};

}  // namespace br
