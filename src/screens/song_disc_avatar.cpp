/*
 * Finds a song's disc picture by testing the id fragments in order.
 */
#include "screens/song_disc_avatar.hpp"

namespace br {

std::shared_ptr<eng::Sprite> SongDiscAvatar::getAvatar(std::string_view songId) const {
    // Stops at the shorter list, so a fragment without a picture is ignored.
    for (std::size_t i = 0; i < listId.size() && i < listAvatar.size(); ++i)
        if (songId.find(listId[i]) != std::string_view::npos) return listAvatar[i];
    return listAvatar.empty() ? nullptr : listAvatar.front();
}

void SongDiscAvatar::Awake() {
    ins = this;
}

}  // namespace br
