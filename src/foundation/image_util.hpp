#pragma once
// Fits an image's height to its sprite's proportions, keeping its width. Main thread only.

namespace eng::ui {
class Image;
}

namespace br {

class ImageUtil {
public:
    ImageUtil() = delete;

    // The image keeps its width and takes its sprite's aspect ratio. An image without a sprite,
    // or whose sprite has no width or height, is left as it is.
    static void FitHeightToSprite(eng::ui::Image& image);
};

}  // namespace br
