#pragma once
// One row of the free-play list, and the song card of the unlocked-song popup: the song's number,
// name, singer, stars, best score and favourite mark, and either the play controls (its own
// difficulty picker and side chooser) or the lock with the adverts still needed. It starts the
// song in free play, unlocks it by rewarded adverts and toggles the favourite. A list-view cell:
// the list recycles rows for other songs as they scroll. Main thread only.
//
// An advert's outcome belongs to the song that asked for it, not to whatever song the recycled
// row shows when it arrives: the count and the unlock go to that song, the row changes only while
// it still shows it, and the song played is that song. One advert at a time in the whole list
// (the list holds that guard too), so a double click counts once. Leaving for the battle happens
// once per screen (the list holds the guard).
//
// Scene data: the references below are set by the row template.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/routine/routine.hpp"
#include "engine/ui/list_view.hpp"
#include "foundation/difficulty.hpp"
#include "foundation/song.hpp"
#include "screens/scene_controller.hpp"

namespace eng {
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace br {

class HighScore;
class SelectMode;
class SwapCharacterSelect;
class TabHeader;

class SongUI : public eng::ui::ListCell {
public:
    static constexpr const char* kNoAdsLog = "No ads avaiable now";
    static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
    static constexpr const char* kUnlockedToast = "Unlock song success!";
    static constexpr const char* kFavouriteRemovedToast = "Xoá khỏi yêu thích!";
    static constexpr const char* kFavouriteAddedToast = "Thêm bài hát vào yêu thích thành công !";
    static constexpr const char* kPackFailedToast = SceneController::kPackFailedToast;

    eng::Ref<eng::ui::Text> indexTxt;
    eng::Ref<eng::ui::Text> songNameTxt;
    eng::Ref<eng::ui::Text> singerTxt;
    eng::Ref<eng::ui::Text> numAdsRemainText;
    std::vector<eng::Ref<eng::SceneObject>> Stars;
    eng::Ref<TabHeader> favoriteStar;
    eng::Ref<eng::ui::Text> guildText;
    eng::Ref<eng::SceneObject> playButton;
    eng::Ref<eng::SceneObject> unlockButton;
    eng::Ref<eng::SceneObject> iconLock;
    eng::Ref<eng::SceneObject> gSelectMode;
    eng::Ref<eng::ui::Image> mainBackground;
    std::array<eng::Color, 2> backgroundColor{};  // locked, unlocked
    eng::Ref<eng::ui::Image> tabHeader;
    eng::Ref<eng::ui::Image> avatar;
    eng::Ref<SelectMode> selectMode;
    eng::Ref<SwapCharacterSelect> swapCharacterSelect;

    std::shared_ptr<Song> song;
    std::string songID;
    int totalNumAdsToUnlock = 0;

    void SetInfo(const std::string& label, std::shared_ptr<Song> shown, int stars,
                 int advertsRemaining, bool favourite, bool unlocked, int advertsNeeded);
    void SetLockState(bool unlocked, int advertsRemaining);
    // The popup card: name, singer and disc picture.
    void updateInfo(std::shared_ptr<Song> shown);
    void Play();
    void PlaySelectedSong();
    void viewAdsToUnlock();
    // The advert for `asked`, at the price shown when it was asked for, was watched to the end.
    void OnSongAdWatched(const std::shared_ptr<Song>& asked, int price);
    void toggleLikeSong();

    void OnEnable() override;

private:
    void ShowStars(int stars);
    // Counts one watched advert for the song and unlocks it at the price; true when it did.
    bool CountAdvert(const std::shared_ptr<Song>& asked, int price);
    void StartSong(const std::shared_ptr<Song>& chosen, Difficulty difficulty, bool swap);
    static eng::Routine EnterGameCor(eng::Component& host, std::shared_ptr<Song> chosen);
    static eng::Routine LoadSceneAsyncCor(std::string name);
    static void LoadGameScene(eng::Component& host);

    // A card outside a list keeps its own advert guard.
    bool advertShowing_ = false;
};

}  // namespace br
