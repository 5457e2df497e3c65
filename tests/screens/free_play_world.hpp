#pragma once
// The free-play scene in a test: the real "LevelSelect" scene over a song list of the test's own,
// with the run's level controller and the advertising manager over fake networks whose rewarded
// adverts stay open until the test ends them, in-memory preferences, recording analytics, the
// tuning put back afterwards, and the screens' input and event system.
#include <memory>
#include <string>
#include <vector>

#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/progress_world.hpp"
#include "foundation/song_data.hpp"
#include "platform/ads/fake_mobile_ad_network.hpp"
#include "platform/ads/fake_video_ad_network.hpp"
#include "platform/service_slot.hpp"
#include "platform/settings/operator_settings.hpp"
#include "screens/list_song_controller.hpp"
#include "screens/scenes/level_select_scene.hpp"
#include "screens/screens_world.hpp"
#include "screens/song_ui.hpp"
#include "services/ads_manager.hpp"
#include "support/ad_units.hpp"

namespace br::testing {

struct SongRecord {
    std::string id;
    std::string name;
    std::string singer;
    int week = 1;
};

inline std::shared_ptr<SongData> MakeSongList(const std::vector<SongRecord>& records) {
    auto songs = std::make_shared<SongData>();
    for (const SongRecord& r : records) {
        songs->AddSong(r.name, "", r.singer, r.id);
        songs->listSong.back()->week = r.week;
    }
    return songs;
}

// `count` songs "s0".."s<count-1>" of week 1.
inline std::vector<SongRecord> NumberedSongs(int count) {
    std::vector<SongRecord> records;
    for (int i = 0; i < count; ++i)
        records.push_back({"s" + std::to_string(i), "Song " + std::to_string(i), "Singer", 1});
    return records;
}

class FreePlayWorld {
public:
    explicit FreePlayWorld(const std::vector<SongRecord>& records)
        : songs(MakeSongList(records)), settings_(plat::InstallSettings(AdUnits())) {
        mobileAds->SetShow(plat::AdFormat::Rewarded, plat::FakeShow::StayOpen);
        mobileAds->SetFill(plat::AdFormat::Interstitial, plat::FakeFill::NoFill);
        mobileAds->SetFill(plat::AdFormat::RewardedInterstitial, plat::FakeFill::NoFill);
        videoAds->SetReady(plat::VideoAdNetwork::kDefaultPlacement, false);
        videoAds->SetReady(plat::VideoAdNetwork::kRewardedPlacement, false);
        world().AddHook(eng::FramePhase::Input, [] {
            plat::MobileAds().Poll();
            plat::VideoAds().Poll();
        });
        levels = Place<LevelController>(world(), "LevelController",
                                        [&](LevelController& c) { c.songData = songs; });
        world().CreateObject("AdsManager")->AddComponent<AdsManager>();
        world().RegisterScene(kLevelSelectScene, {BuildLevelSelectScene, {}});
    }
    ~FreePlayWorld() { plat::InstallSettings(std::move(settings_)); }
    FreePlayWorld(const FreePlayWorld&) = delete;
    FreePlayWorld& operator=(const FreePlayWorld&) = delete;

    eng::World& world() { return screens.world; }
    plat::Preferences& Prefs() { return prefs.Prefs(); }

    // Loads the scene and runs its first frames (the list and the screen start).
    void Open() {
        world().LoadScene(kLevelSelectScene);
        screens.Frames(3);
    }
    ListSongController& List() { return *GameStatic::ins->listSongController; }
    GameStatic& Progress() { return *GameStatic::ins; }
    eng::ui::ListView& View() { return *List().scroller; }

    // The songs of the shown rows, without the notice row.
    std::vector<std::string> ShownIds() {
        std::vector<std::string> ids;
        for (const auto& song : List().listSongs)
            if (song->id != ListSongController::kNoticeId) ids.push_back(song->id);
        return ids;
    }
    // The row's cell, scrolled into view first.
    SongUI* Row(int row) {
        View().JumpToDataIndex(row);
        return dynamic_cast<SongUI*>(View().GetCellViewAtDataIndex(row));
    }
    // The row of the song, scrolled into view first.
    SongUI* Row(const std::string& id) {
        for (std::size_t i = 0; i < List().listSongs.size(); ++i)
            if (List().listSongs[i]->id == id) return Row(static_cast<int>(i));
        return nullptr;
    }
    // The cell whose row shows the song, if one does.
    SongUI* RowOf(const std::string& id) {
        for (int i = 0; i < View().NumberOfCells(); ++i)
            if (auto* row = dynamic_cast<SongUI*>(View().GetCellViewAtDataIndex(i));
                row && row->songID == id)
                return row;
        return nullptr;
    }
    void Unlock(const std::string& id) { Prefs().SetInt("unlock_song_" + id, 1); }

    // Steps until the rewarded advert has loaded, so that a show opens at once.
    bool WaitForRewardedAdvert() {
        for (int i = 0; i < 240; ++i) {
            const plat::AdId ad = mobileAds->Newest(plat::AdFormat::Rewarded);
            if (ad != 0 && mobileAds->IsLoaded(ad)) return true;
            screens.Frame();
        }
        return false;
    }
    int RewardedShows() const { return mobileAds->ShowCount(plat::AdFormat::Rewarded); }
    // Ends the open rewarded show watched to the end, or closed early.
    void FinishRewarded(plat::FakeShow ending) {
        mobileAds->FinishShow(mobileAds->Newest(plat::AdFormat::Rewarded), ending);
        screens.Frames(2);
    }

    plat::TemporaryDataFolder folder;
    MemoryPrefsScope prefs;
    ConsoleScope console;
    AnalyticsScope analytics;
    TuningRestore tuning;
    plat::ScopedInstall<plat::FakeMobileAdNetwork> mobileAds{plat::InstallMobileAds};
    plat::ScopedInstall<plat::FakeVideoAdNetwork> videoAds{plat::InstallVideoAds};
    ScreensWorld screens;
    std::shared_ptr<SongData> songs;
    LevelController* levels = nullptr;

private:
    plat::OperatorSettings settings_;
};

}  // namespace br::testing
