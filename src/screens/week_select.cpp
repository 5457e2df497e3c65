/*
 * Fills the panel from the level controller's current week, as a song week or as a promotional
 * banner week. RefreshWeek sets the arrows, picks the kind and reports whether the week could be
 * shown. Step moves the shared index and calls it again until a week shows or the range ends. The
 * two Show helpers use the controller without a null check, so they must be reached through
 * RefreshWeek.
 */
#include "screens/week_select.hpp"

#include "battle/high_score.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_config.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/string_utils.hpp"
#include "platform/preferences.hpp"
#include "screens/menu_build.hpp"
#include "services/banner_ads.hpp"

namespace br {
namespace {

void SetActive(const eng::Ref<eng::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void WeekSelect::OnEnable() {
    RefreshWeek();
}

bool WeekSelect::RefreshWeek() {
    const LevelController* levels = LevelController::ins.Get();
    if (!levels) return false;
    const int week = levels->currentWeek;
    SetActive(gNextWeek, week < levels->GetMaxWeek());
    SetActive(gPrevWeek, week > 0);
    // A week above the game's last week is a promotional one, whatever songs it has.
    const bool promotional = week > GameConfig::maxWeekInGame || levels->GetWeekSong(week).empty();
    if (promotional) return ShowBannerWeek(week);
    ShowSongWeek(week);
    return true;
}

// The checks come before the first change to the banner or title, so a refused week leaves those
// as they were. The banner index counts from 1: index 1 reads entry 0, while index 0 gives -1 and
// is refused, as is an entry equal to a default BannerData.
bool WeekSelect::ShowBannerWeek(int week) {
    const LevelController& levels = *LevelController::ins.Get();
    BannerAds* slot = bannerAds.Get();
    if (!slot || week <= levels.GetMaxWeekLocal()) return false;
    const int entry = levels.GetWeekBannerIndex() - 1;
    const auto& banners = BannerAds::listWeekBanner;
    if (entry < 0 || entry >= static_cast<int>(banners.size()) || banners[entry] == BannerData{})
        return false;
    const BannerData& banner = banners[entry];
    eng::Log::Info("Show banner {}", BannerDataJson(banner));
    slot->SetData(banner);
    SetActive(slot->gShow, true);
    if (currentWeek) currentWeek->SetText(StringUtils::ToUpperInvariant(banner.week));
    if (weekArt) weekArt->Owner().SetActive(false);
    return true;
}

// Needs at least one song, because the title reads songs.front(); RefreshWeek sends empty weeks to
// the banner path.
void WeekSelect::ShowSongWeek(int week) {
    const LevelController& levels = *LevelController::ins.Get();
    const auto songs = levels.GetWeekSong(week);
    if (bannerAds) SetActive(bannerAds->gShow, false);
    for (std::size_t i = 0; i < listTracks.size(); ++i) {
        eng::ui::Text* line = listTracks[i].Get();
        if (!line) continue;
        const bool shown = i < songs.size();
        line->Owner().SetActive(shown);
        if (shown) line->SetText(songs[i]->songName);
    }
    if (HighScore* score = highScore.Get()) score->RefreshInfo("week-" + std::to_string(week));
    if (currentWeek) currentWeek->SetText(StringUtils::ToUpperInvariant(songs.front()->singer));
    if (eng::ui::Image* art = weekArt.Get()) {
        auto sprite = menu_build::Frame(menu_build::art::WeekBanner(week));
        art->Owner().SetActive(sprite != nullptr);
        art->SetSprite(std::move(sprite));
    }
    if (txtWeekNumber) txtWeekNumber->SetText("WEEK " + std::to_string(week));
    // A stored value of 2 opens weeks 0 to 2 and locks week 3; with nothing stored only week 0 is
    // open.
    const int unlocked = plat::Prefs().GetInt(kUnlockKey, 0);
    SetActive(gLockWeek, unlocked < week);
    SetActive(gStartGame, unlocked >= week);
}

void WeekSelect::NextWeek() {
    Step(1);
}

void WeekSelect::PrevWeek() {
    Step(-1);
}

// Each turn moves currentWeek one step towards its bound, so weeks that cannot be shown are passed
// over and the loop ends at the bound at the latest.
void WeekSelect::Step(int direction) {
    LevelController* levels = LevelController::ins.Get();
    while (levels) {
        if (direction > 0 ? levels->currentWeek >= levels->GetMaxWeek() : levels->currentWeek <= 0)
            return;
        levels->currentWeek += direction;
        if (RefreshWeek()) return;
        levels = LevelController::ins.Get();
    }
}

}  // namespace br
