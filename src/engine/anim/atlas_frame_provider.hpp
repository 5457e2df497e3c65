#pragma once
// The sprite frame provider over sprite atlases loaded as resources: a clip's frame is the sprite
// of that name in the atlas at the clip's atlas path. Main thread only (it loads resources).
namespace eng {

// Installs the atlas provider for every controller loaded from now on.
void InstallAtlasFrameProvider();

}  // namespace eng
