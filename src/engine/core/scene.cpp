#include "engine/core/scene.hpp"

#include "engine/core/scene_object.hpp"

namespace eng {

Scene::~Scene() {
    // Roots go newest first, so that what was built later, and may point at older objects, goes
    // first.
    while (!roots_.empty())
        roots_.pop_back();
}

}  // namespace eng
