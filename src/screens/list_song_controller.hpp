#pragma once
// The free-play song list: builds the rows of a tab (every visible song with the notice row that
// explains how the next songs unlock, the favourites, a search, the online and the new songs) and
// is the data source of the screen's recycling list view, which asks it for the number of rows,
// each row's height and each row's cell. Song rows are SongUI cells made from `songPrefab`; the
// notice row is a placeholder song whose id is kNoticeId. Lock state, stars, advert counts and
// favourites are read from the progress store at every use. Main thread only.
//
// Scene data: the references below are set by the scene before the component starts. The class-
// wide lists live for the whole run; `visibleSongs` is recomputed whenever a list starts.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/list_view.hpp"
#include "engine/ui/signal.hpp"
#include "foundation/song.hpp"
#include "foundation/song_data.hpp"

namespace eng::ui {
class Button;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace eng::ui

namespace br {

class SongUI;

class ListSongController : public eng::Component, public eng::ui::ListViewDataSource {
public:
    // Tab numbers, used as the tab argument everywhere.
    static constexpr int ALL_SONGS = 1;
    static constexpr int FAVOURITE_SONGS = 2;
    static constexpr int SEARCH_SONGS = 3;
    static constexpr int YOUTUBE_SONGS = 4;
    static constexpr int NEWS_SONGS = 5;

    static constexpr float kSongRowHeight = 400;
    static constexpr float kNoticeRowHeight = 120;
    // `index` when the shown list has no notice row.
    static constexpr int kNoNotice = 9999;
    static constexpr std::string_view kNoticeId = "text_notice";
    static constexpr const char* kOnlineToast = "Cần mạng để chơi bài hát trong khu vực này !!!";
    static constexpr const char* kNewSongsToast = "New songs update!!!";
    static constexpr std::string_view kNewSongsFlag = "recent_add_new_songs";

    // Scene references.
    eng::Ref<eng::ui::ListView> scroller;
    eng::Template songPrefab;            // a row: its root carries a SongUI
    eng::Template textNoticeSongPrefab;  // the notice row
    eng::Ref<eng::ui::Slider> verticalSlider;
    eng::Ref<eng::ui::InputField> searchInputField;
    eng::Ref<eng::ui::Toggle> toggleSearchSong;
    eng::Ref<eng::ui::Toggle> toggleSearchSinger;
    eng::Ref<eng::ui::Text> informText;
    eng::Ref<eng::ui::Button> buttonOrderSong2;
    std::shared_ptr<SongData> songData;

    int index = kNoNotice;
    std::vector<std::shared_ptr<Song>> listSongs;
    std::vector<std::shared_ptr<Song>> listSongsSearched;
    std::string lastSearchText;
    int currentTab = 0;
    int savedStartIndex = 0;
    // A row's rewarded advert is on screen: one at a time for the whole list.
    bool advertShowing = false;

    // Class-wide, for the whole run. Nothing fills the online songs or the new-song ids.
    static inline std::vector<std::shared_ptr<Song>> visibleSongs;
    static inline std::vector<std::shared_ptr<Song>> onlineSongs;
    static inline std::vector<std::string> newSongIds;
    static constexpr std::array<std::string_view, 6> listNewsSongIds{
        "gale_force_gala", "mat_bao",         "last_light_rising",
        "small_hours",     "telescope_heart", "comet_ledger",
    };

    // The list view's data source.
    int GetNumberOfCells(eng::ui::ListView& list) override;
    float GetCellViewSize(eng::ui::ListView& list, int dataIndex) override;
    eng::ui::ListCell* GetCellView(eng::ui::ListView& list, int dataIndex) override;

    // Rebuilds the rows for a tab; with `jump` the first locked song is brought into view.
    void loadListSong(int tab, bool jump);
    void searchSong();
    void searchSongValueChange();
    // Forget the previous search, so that the next one scans the whole list.
    void onToggleSearchBySongName();
    void onToggleSearchBySinger();
    // Songs whose name, then songs whose singer, contains the text, ignoring diacritics and case.
    // The tab is not used.
    std::vector<std::shared_ptr<Song>> SearchSongs(std::string_view text, int tab);
    void reload();
    void reloadData();
    void unlockAllSong();

    std::shared_ptr<Song> getSongByID(std::string_view id) const;
    static int GetSongIndex(std::string_view id);
    std::shared_ptr<Song> getPreviousSong(std::string_view id) const;
    std::shared_ptr<Song> getNextSong(std::string_view id) const;
    int getStarOfLastSong(std::string_view id) const;
    int getStarOfNextSong(std::string_view id) const;
    int getFirstSongLock() const;

    // The screen's one scene change. True for the first caller; later calls get false.
    bool BeginSceneChange();
    // A scene change that could not go on (a content pack that did not arrive).
    void EndSceneChange() { isLoadingScene_ = false; }
    bool IsChangingScene() const { return isLoadingScene_; }

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildAllSongs();
    // Scrolls at once so that the row is the first in view (clamped to the rows there are).
    void ScrollTo(int row);
    void SetSearchNoticeShown(bool shown);

    bool isLoadingScene_ = false;
    eng::ui::Subscription scrollMirror_;
    eng::ui::Subscription sliderMirror_;
    eng::ui::Subscription searchChanged_;
    eng::ui::Subscription songToggle_;
    eng::ui::Subscription singerToggle_;
};

}  // namespace br
