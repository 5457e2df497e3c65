#pragma once
// Stage art that covers the screen wherever the camera looks and whatever the window's shape:
// past the sky's sides its bare gradient runs on, above it its top colour, and below the floor's
// top the floor's colour, each behind the layer it continues. Built from the frames
// "sky gradient0000" and "ground0000" of the stage's sheet, beside its "sky0000" and "floor0000"
// layers; a stage without them is left as it is. Main thread only, at template build time.
#include <memory>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
struct Sprite;
}  // namespace eng

namespace br::content {

// How far the backdrop runs past the art, in world units: further than the widest window shows
// when the camera turns to a side.
inline constexpr float kBackdropReach = 24.0f;

// One placed layer: its object (which carries its tiles), its frame's name and the frame.
struct PlacedLayer {
    eng::SceneObject* object = nullptr;
    std::string frame;
    std::shared_ptr<eng::Sprite> sprite;
    int sortingOrder = 0;
};

void AddStageBackdrop(const std::string& art, float pixelsPerUnit,
                      const std::vector<PlacedLayer>& layers);

}  // namespace br::content
