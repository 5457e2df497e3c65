#pragma once
// The disc pictures of songs: the picture of the first id fragment that a song id contains, and
// the first picture for any other song. The last one made is `ins`. Main thread only.
//
// Scene data: `listId` and `listAvatar`, in the same order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
struct Sprite;
}

namespace br {

class SongDiscAvatar : public eng::Component {
public:
    static inline eng::Ref<SongDiscAvatar> ins;

    std::vector<std::string> listId;
    std::vector<std::shared_ptr<eng::Sprite>> listAvatar;

    // Null only when there is no picture at all.
    std::shared_ptr<eng::Sprite> getAvatar(std::string_view songId) const;

    void Awake() override;
};

}  // namespace br
