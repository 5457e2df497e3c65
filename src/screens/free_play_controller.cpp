/*
 * Switches the free-play tabs and presents unlocked songs one at a time. selectListSong passes the
 * chosen tab to the ListSongController, which builds the rows. The popup works through
 * unlockSongList, with unlockSongID naming the song on show; hiding it clears that id and looks
 * for the next.
 */
#include "screens/free_play_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "foundation/game_static.hpp"
#include "screens/list_song_controller.hpp"
#include "screens/scene_change.hpp"
#include "screens/song_ui.hpp"
#include "screens/tab_header.hpp"

namespace br {
namespace {

void SetTab(const eng::Ref<TabHeader>& tab, bool active) {
    if (TabHeader* header = tab.Get()) header->setActive(active);
}

}  // namespace

void FreePlayController::Start() {
    eng::Log::Info("Free play :: {}", GetWorld().ActiveScene().Name());
    // selectedTab starts at -1, so the default tab is not taken for the one already shown.
    selectListSong(headerTabDefault);
    scene_change::LowerOverlay();
}

void FreePlayController::selectListSong(int tab) {
    if (tab == selectedTab) return;
    selectedTab = tab;
    ListSongController* list = listSongController.Get();
    // Passes jump as true, which lets the list scroll to the first locked song where the tab has
    // one.
    auto rebuild = [list](int shown) {
        if (list) list->loadListSong(shown, true);
    };
    switch (tab) {
        case ListSongController::ALL_SONGS:
            rebuild(tab);
            break;
        case ListSongController::FAVOURITE_SONGS:
            SetTab(tabAllSongs, false);
            SetTab(tabFavoriteSongs, true);
            SetTab(tabYoutubeSongs, false);
            rebuild(tab);
            SetTab(tabNewsSongs, false);
            break;
        case ListSongController::YOUTUBE_SONGS:
            SetTab(tabAllSongs, false);
            SetTab(tabFavoriteSongs, false);
            SetTab(tabYoutubeSongs, true);
            SetTab(tabNewsSongs, false);
            rebuild(tab);
            break;
        case ListSongController::NEWS_SONGS:
            SetTab(tabAllSongs, false);
            SetTab(tabFavoriteSongs, false);
            SetTab(tabYoutubeSongs, false);
            SetTab(tabNewsSongs, true);
            rebuild(tab);
            break;
        // A tab without a case, such as SEARCH_SONGS, is remembered in selectedTab but rebuilds
        // nothing.
        default:
            break;
    }
}

void FreePlayController::OnBackButtonClick() {
    // Leaving is a scene change, so it happens once, like playing a song.
    if (ListSongController* list = listSongController.Get(); list && !list->BeginSceneChange())
        return;
    scene_change::RaiseOverlay();
    GetWorld().LoadSceneAsync(kBackScene);
}

void FreePlayController::hideUnlockSongScreen() {
    if (eng::SceneObject* popup = unlockSongScreen.Get()) popup->SetActive(false);
    // Cleared before the check below, which would otherwise present the same song again.
    unlockSongID.clear();
    checkAndShowUnlockSong();
}

// An id already set is shown again and the queue is left alone; otherwise the front of the queue
// is taken. With a and b queued, the first call shows a, and hiding it shows b.
void FreePlayController::checkAndShowUnlockSong() {
    eng::Log::Info("unlockSongID :: {}", unlockSongID);
    if (!unlockSongID.empty()) {
        const ListSongController* list = listSongController.Get();
        if (auto song = list ? list->getSongByID(unlockSongID) : nullptr) {
            if (SongUI* card = unlockSongUI.Get()) card->updateInfo(song);
            ShowUnlockSongScreen();
        }
        return;
    }
    if (unlockSongList.empty()) return;
    // A copy, because the erase below destroys the element. The id leaves the queue before the
    // lookup, so one without a song is dropped and not retried.
    const std::string first = unlockSongList.front();
    unlockSongList.erase(unlockSongList.begin());
    const GameStatic* progress = GameStatic::ins.Get();
    if (auto song = progress ? progress->getSongByID(first) : nullptr) {
        unlockSongID = first;
        if (SongUI* card = unlockSongUI.Get()) card->updateInfo(song);
        ShowUnlockSongScreen();
    }
}

void FreePlayController::ShowUnlockSongScreen() {
    eng::SceneObject* popup = unlockSongScreen.Get();
    if (!popup) return;
    popup->SetActive(true);
    eng::Transform& t = popup->GetTransform();
    // Reset at each showing: the last one left the popup at full size, and it would not grow
    // again.
    t.SetLocalScale({0, 0, 0});
    eng::Tweens().Scale(t, 1.0f, 0.5f);
}

}  // namespace br
