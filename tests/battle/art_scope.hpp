#pragma once
// The art set as resources for a test: the source and generated asset folders as roots, the image
// and controller loaders, and clips that find their frames in the atlases. Restores the previous
// roots and removes the frame provider when it goes.
#include <filesystem>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/anim/atlas_frame_provider.hpp"
#include "engine/anim/sprite_frame_provider.hpp"
#include "engine/core/resources.hpp"
#include "engine/render/image_loaders.hpp"

namespace br::test {

class ArtScope {
public:
    ArtScope() : previousRoots_(eng::Resources::Roots()) {
        eng::Resources::SetRoots({BR_SOURCE_ASSETS_DIR, BR_BUILD_ASSETS_DIR});
        eng::RegisterImageLoaders();
        eng::RegisterAnimatorControllerLoader();
        eng::InstallAtlasFrameProvider();
    }
    ~ArtScope() {
        eng::SetSpriteFrameProvider(nullptr);
        eng::Resources::SetRoots(previousRoots_);
    }
    ArtScope(const ArtScope&) = delete;
    ArtScope& operator=(const ArtScope&) = delete;

private:
    std::vector<std::filesystem::path> previousRoots_;
};

}  // namespace br::test
