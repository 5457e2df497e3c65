#pragma once
// The face of a character or note skin as the menus show it: the frame "icon" of the icon atlas
// at a resource path ("chars/icons/rico", "notes/icons/paper"). Main thread only.
#include <memory>
#include <string_view>

namespace eng {
struct Sprite;
}

namespace br {

// Null (without a log line) for an empty path; null with a warning when the atlas or its frame
// is missing.
std::shared_ptr<eng::Sprite> LoadIconSprite(std::string_view atlasPath);

}  // namespace br
