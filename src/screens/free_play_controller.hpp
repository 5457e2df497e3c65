#pragma once
// The free-play screen: its tab bar (all songs, favourites, online, new), the back button to mode
// select and the popup that presents a newly unlocked song. The rows themselves belong to the
// ListSongController. Main thread only.
//
// Scene data: the tab headers, `listSongController`, the popup and its card, `headerTabDefault`.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class SceneObject;
}

namespace br {

class ListSongController;
class SongUI;
class TabHeader;

class FreePlayController : public eng::Component {
public:
    static constexpr const char* kBackScene = "ModeSelect";

    eng::Ref<TabHeader> tabAllSongs;
    eng::Ref<TabHeader> tabFavoriteSongs;
    eng::Ref<TabHeader> tabYoutubeSongs;
    eng::Ref<TabHeader> tabNewsSongs;
    eng::Ref<ListSongController> listSongController;
    eng::Ref<eng::SceneObject> unlockSongScreen;
    eng::Ref<SongUI> unlockSongUI;
    std::string unlockSongID;
    std::vector<std::string> unlockSongList;
    int headerTabDefault = 1;
    int selectedTab = -1;

    void selectListSong(int tab);
    void OnBackButtonClick();
    void hideUnlockSongScreen();
    void checkAndShowUnlockSong();

    void Start() override;

private:
    void ShowUnlockSongScreen();
};

}  // namespace br
