/*
 * Builds the rows of the free-play list for each tab and search, and serves them to the list view
 * as its data source. loadListSong is the centre: it refills listSongs, has the view reload and
 * sets the scroll position, and the view asks back through the cell methods. These read listSongs
 * together with index, the row of the unlock notice, so the two must change together. Start fills
 * visibleSongs, the source of the all-songs and favourites tabs, before its first load.
 */
#include "screens/list_song_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "foundation/game_config.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/string_utils.hpp"
#include "platform/preferences.hpp"
#include "screens/song_ui.hpp"
#include "screens/toast_manager.hpp"

namespace br {
namespace {

// The level controller's ordered list; empty without a level controller.
const std::vector<std::shared_ptr<Song>>& OrderedSongs() {
    // Static, so that a reference can be returned even without a level controller.
    static const std::vector<std::shared_ptr<Song>> none;
    const LevelController* levels = LevelController::ins.Get();
    return levels ? levels->listSong : none;
}

// The placeholder record of the notice row: its id is the only text it has.
const std::shared_ptr<Song>& NoticeSong() {
    // One record shared by all lists; GetCellView recognises the notice by its id.
    static const auto notice = [] {
        auto song = std::make_shared<Song>();
        song->id = std::string(ListSongController::kNoticeId);
        return song;
    }();
    return notice;
}

void Toast(const std::string& text) {
    if (ToastManager* toasts = ToastManager::Instance()) toasts->showToast(text);
}

// Only the field is lowered here, so the key must arrive folded. An empty key matches every field.
bool Contains(std::string_view field, std::string_view key) {
    return StringUtils::ToLowerInvariant(field).find(key) != std::string::npos;
}

// The song before (step -1) or after (step 1) the one with the id in the ordered list.
std::shared_ptr<Song> Neighbour(std::string_view id, int step) {
    const int at = ListSongController::GetSongIndex(id);
    // Has to be caught before the step is added: -1 + 1 would pass for row 0 and return the first
    // song.
    if (at < 0) return nullptr;
    const auto& songs = OrderedSongs();
    const int other = at + step;
    if (other < 0 || other >= static_cast<int>(songs.size())) return nullptr;
    return songs[static_cast<std::size_t>(other)];
}

}  // namespace

int ListSongController::GetNumberOfCells(eng::ui::ListView&) {
    return static_cast<int>(listSongs.size());
}

float ListSongController::GetCellViewSize(eng::ui::ListView&, int dataIndex) {
    return dataIndex == index ? kNoticeRowHeight : kSongRowHeight;
}

eng::ui::ListCell* ListSongController::GetCellView(eng::ui::ListView& list, int dataIndex) {
    // The view gets null for a row outside the list.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(listSongs.size())) return nullptr;
    const std::shared_ptr<Song>& song = listSongs[static_cast<std::size_t>(dataIndex)];
    if (song->id == kNoticeId) return list.GetCellView(textNoticeSongPrefab);

    GameStatic* progress = GameStatic::ins.Get();
    // An online song that costs no adverts is open without a stored unlock; for the others the
    // saved progress decides, and without progress they count as locked.
    const bool unlocked =
        (song->IsOnline && song->costAds == 0) || (progress && progress->isSongUnlock(song->id));
    eng::ui::ListCell* cell = list.GetCellView(songPrefab);
    auto* row = dynamic_cast<SongUI*>(cell);
    if (!row) {
        // The cell is still returned, so the row appears as the template left it.
        eng::Log::Error("ListSongController :: the song row template has no SongUI");
        return cell;
    }
    const int stars = GameStatic::getHighScoreStar(song->id);
    // An online song carries its own price. For the others it depends on how many songs are
    // unlocked so far, with the configured number as the fallback.
    const int needed =
        song->IsOnline
            ? song->costAds
            : (progress ? progress->getNumberAdsNeedToUnLock(progress->getTotalNumberSongUnlock())
                        : GameConfig::numberAdsToUnlockSong);
    // With 3 adverts needed and 1 watched, 2 remain; a song marked as unlocked needs none.
    const int remaining =
        song->unlock ? 0 : needed - (progress ? progress->getNumberAdsOfSong(song->id) : 0);
    const bool favourite = progress && progress->isFavoriteSong(song->id);
    // Songs are numbered from 1; the notice row takes no number.
    const int label = dataIndex < index ? dataIndex + 1 : dataIndex;
    // With the notice in row 3, rows 0 to 2 carry the numbers 1 to 3 and row 4 carries 4. For a
    // list without a notice, kNoNotice has to exceed the row numbers, or the count would start at
    // 0.
    row->SetInfo(std::to_string(label), song, stars, remaining, favourite, unlocked, needed);
    return cell;
}

// Copies the visible songs and puts the notice, at most once, before the first song that is
// locked, still needs an advert and is short of stars, as is the song before it. It never comes
// first, because the test needs a previous song.
void ListSongController::BuildAllSongs() {
    const GameStatic* progress = GameStatic::ins.Get();
    bool noticePlaced = false;
    for (std::size_t i = 0; i < visibleSongs.size(); ++i) {
        const std::shared_ptr<Song>& song = visibleSongs[i];
        if (i > 0 && !noticePlaced && progress) {
            const bool locked = !progress->isSongUnlock(song->id);
            const int advertsLeft =
                GameConfig::numberAdsToUnlockSong - progress->getNumberAdsOfSong(song->id);
            const bool lowStars =
                GameStatic::getHighScoreStar(song->id) < GameConfig::numberStarToUnlockSong;
            const bool previousLowStars = GameStatic::getHighScoreStar(visibleSongs[i - 1]->id) <
                                          GameConfig::numberStarToUnlockSong;
            if (locked && advertsLeft >= 1 && lowStars && previousLowStars) {
                listSongs.push_back(NoticeSong());
                // Song i and notice row i agree because nothing extra has been pushed before this
                // point.
                index = static_cast<int>(i);
                noticePlaced = true;
            }
        }
        listSongs.push_back(song);
    }
}

void ListSongController::loadListSong(int tab, bool jump) {
    // A search does not write currentTab, so emptying the search field brings back the tab that
    // was open before it.
    if (tab == SEARCH_SONGS && (!searchInputField || searchInputField->GetText().empty()))
        tab = currentTab;
    // Cleared for every tab, since only the all-songs tab places the notice row. An index left
    // from the last list would give a song the notice's height and shift the numbers after it.
    SetSearchNoticeShown(false);
    listSongs.clear();
    index = kNoNotice;

    // Stays 0 on the other tabs, which therefore open at the top.
    int firstLocked = 0;
    switch (tab) {
        case ALL_SONGS:
            currentTab = ALL_SONGS;
            BuildAllSongs();
            if (const GameStatic* progress = GameStatic::ins.Get())
                firstLocked = progress->getFirstSongLock();
            break;
        case FAVOURITE_SONGS:
            // The find compares records, not ids, and keeps one that stands twice in visibleSongs
            // from being listed twice.
            currentTab = FAVOURITE_SONGS;
            if (const GameStatic* progress = GameStatic::ins.Get())
                for (const auto& song : visibleSongs)
                    if (progress->isFavoriteSong(song->id) &&
                        std::find(listSongs.begin(), listSongs.end(), song) == listSongs.end())
                        listSongs.push_back(song);
            break;
        case SEARCH_SONGS:
            listSongs = SearchSongs(searchInputField ? searchInputField->GetText() : "", tab);
            if (listSongs.empty()) SetSearchNoticeShown(true);
            break;
        case YOUTUBE_SONGS:
            Toast(kOnlineToast);
            currentTab = YOUTUBE_SONGS;
            listSongs = onlineSongs;
            break;
        case NEWS_SONGS:
            currentTab = NEWS_SONGS;
            // Rows follow the order of newSongIds, and an id without a song gives no row. The
            // ordered list is searched here, so the week limit of visibleSongs does not apply.
            for (const std::string& id : newSongIds)
                for (const auto& song : OrderedSongs())
                    if (song->id == id) {
                        listSongs.push_back(song);
                        break;
                    }
            break;
        default:
            break;
    }

    if (tab == SEARCH_SONGS)
        eng::Log::Info("Free play :: search \"{}\" :: {} songs", lastSearchText, listSongs.size());
    else
        eng::Log::Info("Free play :: tab {} :: {} songs", tab, listSongs.size());

    eng::ui::ListView* list = scroller.Get();
    if (list) {
        // Set before the reload, which asks this object for the rows.
        list->SetDataSource(this);
        list->ReloadData();
        if (eng::ui::ScrollRect* scroll = list->GetScrollRect()) {
            if (eng::ui::RectTransform* content = scroll->Content()) {
                eng::Transform& t = content->Owner().GetTransform();
                eng::Vec3 p = t.LocalPosition();
                p.z = 220;
                t.SetLocalPosition(p);
            }
        }
    }

    plat::Preferences& prefs = plat::Prefs();
    // The first load after the flag is set uses it up, whatever the tab. The toast and the jump to
    // the top come only when the all-songs tab is current, and then replace the jump to a locked
    // song.
    if (prefs.GetInt(kNewSongsFlag, 0) == 1) {
        prefs.DeleteKey(kNewSongsFlag);
        if (currentTab == ALL_SONGS) {
            ScrollTo(0);
            Toast(kNewSongsToast);
            return;
        }
    }
    // Leaves two rows of context above the target: 10 scrolls to row 8, while 1 would give -1 and
    // is held at 0.
    ScrollTo(firstLocked >= 1 && jump ? std::max(firstLocked - 2, 0) : 0);
}

void ListSongController::ScrollTo(int row) {
    // The list view clamps the row to the rows that exist and does nothing on an empty list.
    if (eng::ui::ListView* list = scroller.Get()) list->JumpToDataIndex(row);
}

void ListSongController::SetSearchNoticeShown(bool shown) {
    if (eng::ui::Text* text = informText.Get()) text->Owner().SetActive(shown);
    if (eng::ui::Button* button = buttonOrderSong2.Get()) button->Owner().SetActive(shown);
}

void ListSongController::searchSong() {
    loadListSong(SEARCH_SONGS, false);
}

void ListSongController::searchSongValueChange() {
    loadListSong(SEARCH_SONGS, false);
}

void ListSongController::onToggleSearchBySongName() {
    // Forgetting the key makes the next search start from the full list and not from the last
    // result.
    lastSearchText.clear();
}

void ListSongController::onToggleSearchBySinger() {
    lastSearchText.clear();
}

std::vector<std::shared_ptr<Song>> ListSongController::SearchSongs(std::string_view text, int) {
    // Both sides lose their diacritics and case; the key is kept folded so that a longer text
    // typed in other capitals still narrows the previous result.
    const std::string key = StringUtils::SearchKey(text);
    // A song that matches the longer key also matched the shorter one, so after "lo" a search for
    // "love" need only look through the last result. Going back from "love" to "lo" starts from
    // the ordered list again.
    const bool narrows = !lastSearchText.empty() && key.find(lastSearchText) != std::string::npos;
    const std::vector<std::shared_ptr<Song>> source = narrows ? listSongsSearched : OrderedSongs();

    std::vector<std::shared_ptr<Song>> found;
    for (const auto& song : source)
        if (Contains(song->songNameUnicode, key)) found.push_back(song);
    // Marks where the name matches end. The singer pass checks only that part, so a song that
    // matches both ways is listed once, and name matches come first.
    const std::size_t byName = found.size();
    for (const auto& song : source)
        if (Contains(song->singerUnicode, key) &&
            std::find(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(byName), song) ==
                found.begin() + static_cast<std::ptrdiff_t>(byName))
            found.push_back(song);

    // Result and key are stored as a pair, because the next call trusts the result only for keys
    // that contain this one.
    listSongsSearched = found;
    lastSearchText = key;
    return found;
}

void ListSongController::reload() {
    if (eng::ui::ListView* list = scroller.Get()) list->ReloadData();
}

void ListSongController::reloadData() {
    // Must be read before loadListSong, which deletes the flag. With new songs the list keeps the
    // position that load gave it and does not go back to the saved row.
    const bool newSongs = plat::Prefs().GetInt(kNewSongsFlag, 0) == 1;
    loadListSong(currentTab, false);
    eng::ui::ListView* list = scroller.Get();
    if (!newSongs && list && list->EndDataIndex() >= savedStartIndex + 1)
        ScrollTo(savedStartIndex + 1);
}

void ListSongController::unlockAllSong() {
    // songData serves only as a guard here; the songs come from the level controller's list.
    if (!songData) {
        eng::Log::Error("Song Data is null");
        return;
    }
    if (GameStatic* progress = GameStatic::ins.Get())
        for (const auto& song : OrderedSongs())
            progress->setSongStatus(song->id, 1);
    // Comes after the statuses are written, so that the rebuilt rows read the new state.
    loadListSong(ALL_SONGS, true);
}

// The ordered list is searched first, so its record wins when an online song has the same id.
std::shared_ptr<Song> ListSongController::getSongByID(std::string_view id) const {
    for (const auto& song : OrderedSongs())
        if (song->id == id) return song;
    for (const auto& song : onlineSongs)
        if (song->id == id) return song;
    return nullptr;
}

// Returns -1 for an unknown id, which Neighbour relies on. The position is that in the ordered
// list, not the row on screen.
int ListSongController::GetSongIndex(std::string_view id) {
    const auto& songs = OrderedSongs();
    for (std::size_t i = 0; i < songs.size(); ++i)
        if (songs[i]->id == id) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<Song> ListSongController::getPreviousSong(std::string_view id) const {
    return Neighbour(id, -1);
}

std::shared_ptr<Song> ListSongController::getNextSong(std::string_view id) const {
    return Neighbour(id, 1);
}

// "Last" is the song before this one in the ordered list. 0 means either no such song or no stars,
// and the caller can't tell which.
int ListSongController::getStarOfLastSong(std::string_view id) const {
    const auto song = getPreviousSong(id);
    return song ? GameStatic::getHighScoreStar(song->id) : 0;
}

int ListSongController::getStarOfNextSong(std::string_view id) const {
    const auto song = getNextSong(id);
    return song ? GameStatic::getHighScoreStar(song->id) : 0;
}

// Gives the position just before the first locked song: a lock at 5 returns 4. 0 also stands for a
// lock at 0 or 1, for no locked song and for missing progress.
int ListSongController::getFirstSongLock() const {
    const GameStatic* progress = GameStatic::ins.Get();
    if (!progress) return 0;
    const auto& songs = OrderedSongs();
    for (std::size_t i = 0; i < songs.size(); ++i)
        if (!progress->isSongUnlock(songs[i]->id)) return i > 0 ? static_cast<int>(i) - 1 : 0;
    return 0;
}

// The first caller gets true and may load a scene; later ones get false. The free-play back button
// asks here too, so the ways out that use it exclude each other.
bool ListSongController::BeginSceneChange() {
    if (isLoadingScene_) return false;
    isLoadingScene_ = true;
    return true;
}

// Registers only when no other controller is registered; OnDestroy in turn removes only its own
// entry.
void ListSongController::Awake() {
    if (GameStatic* progress = GameStatic::ins.Get(); progress && !progress->listSongController)
        progress->listSongController = this;
    // The callbacks capture a bare this, so the subscriptions are kept in members and not dropped.
    if (eng::ui::InputField* field = searchInputField.Get())
        searchChanged_ = field->onValueChanged.Subscribe(
            [this](const std::string&) { searchSongValueChange(); });
    if (eng::ui::Toggle* toggle = toggleSearchSong.Get())
        songToggle_ =
            toggle->onValueChanged.Subscribe([this](bool) { onToggleSearchBySongName(); });
    if (eng::ui::Toggle* toggle = toggleSearchSinger.Get())
        singerToggle_ =
            toggle->onValueChanged.Subscribe([this](bool) { onToggleSearchBySinger(); });
}

void ListSongController::Start() {
    // A songData that is already set wins over the one from the saved progress.
    if (!songData)
        if (const GameStatic* progress = GameStatic::ins.Get()) songData = progress->songData;
    eng::ui::ListView* list = scroller.Get();
    eng::ui::ScrollRect* scroll = list ? list->GetScrollRect() : nullptr;
    if (scroll && verticalSlider) {
        scrollMirror_ = scroll->onValueChanged.Subscribe([this, scroll](eng::Vec2 position) {
            if (scroll->Vertical())
                if (eng::ui::Slider* slider = verticalSlider.Get())
                    slider->SetValueWithoutNotify(position.y);
        });
        // Slider and scroll rect drive each other. The circle ends in the scroll callback, which
        // sets the slider without notifying.
        sliderMirror_ = verticalSlider->onValueChanged.Subscribe([this](float value) {
            if (eng::ui::ListView* view = scroller.Get())
                if (eng::ui::ScrollRect* rect = view->GetScrollRect())
                    rect->SetVerticalNormalizedPosition(value);
        });
    }

    // The search reads these names, so they are refreshed before the first list is shown.
    for (const auto& song : OrderedSongs())
        song->RefreshUnicodeNames();
    // Songs of later weeks are left out of the all-songs and favourites tabs; a search still finds
    // them, as it goes through the ordered list.
    visibleSongs.clear();
    for (const auto& song : OrderedSongs())
        if (song->week <= GameConfig::maxWeekInGame) visibleSongs.push_back(song);
    reloadData();
}

// Notes the top row for reloadData to return to; a negative index is stored as 0.
void ListSongController::OnDisable() {
    if (const eng::ui::ListView* list = scroller.Get())
        savedStartIndex = std::max(0, list->StartDataIndex());
}

// A registration that belongs to another controller is left alone.
void ListSongController::OnDestroy() {
    if (GameStatic* progress = GameStatic::ins.Get();
        progress && progress->listSongController.Get() == this)
        progress->listSongController = nullptr;
}

}  // namespace br
