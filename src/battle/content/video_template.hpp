#pragma once
// A video object of a stage: a sprite renderer with an `eng::VideoPlayer` over the video file of
// the description, standing with its bottom centre on `position` and stretched to `size`. Main
// thread only.
#include <string>

#include "battle/content/stage_effects_description.hpp"

namespace eng {
class SceneObject;
}

namespace br::content {

eng::SceneObject* BuildVideoObject(eng::SceneObject& root, std::string name,
                                   const StageVideo& video, bool loop);

}  // namespace br::content
