#pragma once
// The pictures of the demo video stage, drawn in code: a night sky whose colours turn slowly,
// rings that spread from the middle on every beat, and light bars that rise with the bar's
// beats. A frame depends only on its time, so the video is the same on every run.
#include "engine/render/texture.hpp"

namespace videotool {

struct ShowLook {
    int width = 540;
    int height = 960;
    double beatsPerMinute = 120.0;
    int beatsPerBar = 4;
};

void DrawShowFrame(const ShowLook& look, double seconds, eng::PixelImage& out);

}  // namespace videotool
