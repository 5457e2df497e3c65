#pragma once
// The story-week panel of mode select: one week at a time, with its title, track list, best
// score and lock or start button; previous and next walk through the weeks. Weeks after the last
// one with songs (and every week above maxWeekInGame) are promotional: each shows one house
// banner in place of its track list. The week shown is the level controller's currentWeek, which
// the start and try buttons use; the panel keeps no state of its own. Main thread only.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace eng {
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace br {

class BannerAds;
class HighScore;

class WeekSelect : public eng::Component {
public:
    static constexpr const char* kUnlockKey = "current-week-unlock";

    std::vector<eng::Ref<eng::ui::Text>> listTracks;
    eng::Ref<eng::ui::Text> currentWeek;
    eng::Ref<HighScore> highScore;
    eng::Ref<eng::SceneObject> gNextWeek;
    eng::Ref<eng::SceneObject> gPrevWeek;
    eng::Ref<eng::SceneObject> gLockWeek;
    eng::Ref<eng::SceneObject> gStartGame;
    eng::Ref<BannerAds> bannerAds;  // optional
    // The week's own banner art over the track list (optional; "week <n> banner" of the menu
    // sheet), hidden for weeks without art.
    eng::Ref<eng::ui::Image> weekArt;
    // "WEEK <n>" on that art (optional).
    eng::Ref<eng::ui::Text> txtWeekNumber;

    void OnEnable() override;
    void NextWeek();
    void PrevWeek();
    // Shows the level controller's current week; false when that week cannot be shown.
    bool RefreshWeek();

private:
    void Step(int direction);
    bool ShowBannerWeek(int week);
    void ShowSongWeek(int week);
};

}  // namespace br
