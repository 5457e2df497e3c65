#pragma once
// The side chooser of a free-play song row: side 1 (the usual player) or side 2 (the player sings
// the opponent's part). Side 2 is free for the built-in free songs and for songs whose side 2 was
// unlocked; for any other song a rewarded advert unlocks it, for that song only and for good. The
// choice lives in the row until the song starts. Main thread only.
//
// A row is recycled for other songs while an advert plays: the advert's outcome unlocks the song
// that asked for it, and changes the row only while the row still shows that song. One advert
// at a time per chooser: a second press while one is on screen does nothing.
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "foundation/built_in_song_ids.hpp"
#include "foundation/song.hpp"

namespace eng {
class SceneObject;
namespace ui {
class Image;
}
}  // namespace eng

namespace br {

class SwapCharacterSelect : public eng::Component {
public:
    static constexpr const char* kNoAdsToast = "No ads! Please try again later!";
    static constexpr const char* kSkippedToast = "You skip ads! Finish ads to unlock character!";
    static constexpr const auto& defaultUnlockSongIds = BuiltInSongIds::defaultUnlockSongIds;

    eng::Ref<eng::ui::Image> char1Image;
    eng::Ref<eng::ui::Image> char2Image;
    eng::Ref<eng::SceneObject> gSelect1;
    eng::Ref<eng::SceneObject> gSelect2;
    eng::Ref<eng::SceneObject> gLockChar2;
    std::shared_ptr<Song> song;
    bool isSwapCharacter = false;

    void Init(std::shared_ptr<Song> shown);
    void SelectChar1();
    void SelectChar2();
    void RefreshChar2Lock();
    // The advert for `asked` was watched to the end.
    void OnChar2AdWatched(const std::shared_ptr<Song>& asked);

private:
    bool advertShowing_ = false;
};

}  // namespace br
