#pragma once
// A world for the menu screens: the shared widgets' headless world (screen, input, UI events,
// tweens), a fresh preference store, data folder, console and analytics, the tuning table put
// back afterwards, the run's level controller with a song list of the test's choosing, the
// advertising manager over fake networks (nothing fills unless the test says so), and recorders
// of the effect sounds played, the toasts shown and the scenes loaded. Scenes that a test does
// not build stand as empty recipes that only record their loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../foundation/memory_prefs_scope.hpp"
#include "../foundation/progress_world.hpp"
#include "../foundation/tuning_restore.hpp"
#include "../support/ad_units.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_clip_resources.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "foundation/audio_paths.hpp"
#include "foundation/game_config.hpp"
#include "foundation/level_controller.hpp"
#include "platform/ads/fake_mobile_ad_network.hpp"
#include "platform/ads/fake_video_ad_network.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "platform/service_slot.hpp"
#include "screens/alpha_loading.hpp"
#include "screens/toast_manager.hpp"
#include "screens_world.hpp"
#include "services/ads_manager.hpp"
#include "services/asset_delivery_download.hpp"

namespace br::testing {

class MenuWorld {
public:
    explicit MenuWorld(std::shared_ptr<SongData> songs = MakeSongs({{"a", 0}, {"b", 0}, {"c", 1}}))
        : settings_(plat::InstallSettings(AdUnits())) {
        // The last test's world destroyed these.
        ToastManager::ForgetInstance();
        AssetDeliveryDownload::ForgetInstance();
        mobileAds->SetFill(plat::AdFormat::Interstitial, plat::FakeFill::NoFill);
        mobileAds->SetFill(plat::AdFormat::Rewarded, plat::FakeFill::NoFill);
        mobileAds->SetFill(plat::AdFormat::RewardedInterstitial, plat::FakeFill::NoFill);
        videoAds->SetReady(plat::VideoAdNetwork::kDefaultPlacement, false);
        videoAds->SetReady(AdsManager::kVideoRewardedLabel, false);
        eng::World& world = screens.world;
        world.AddHook(eng::FramePhase::Input, [] {
            plat::MobileAds().Poll();
            plat::VideoAds().Poll();
        });
        eng::Resources::RegisterNamedLoader<eng::AudioClip>(
            [this](std::string_view path) -> std::shared_ptr<eng::AudioClip> {
                if (path.starts_with(AudioPaths::SfxPath))
                    sounds.emplace_back(path.substr(AudioPaths::SfxPath.size()));
                return nullptr;
            });
        levels = Place<LevelController>(world, "LevelController",
                                        [&](LevelController& c) { c.songData = songs; });
        world.KeepAcrossSceneLoads(&levels->Owner());
        eng::SceneObject* ads = world.CreateObject("AdsManager");
        ads->AddComponent<AdsManager>();
        world.KeepAcrossSceneLoads(ads);
    }
    ~MenuWorld() { eng::RegisterAudioClipResources(); }
    MenuWorld(const MenuWorld&) = delete;
    MenuWorld& operator=(const MenuWorld&) = delete;

    eng::World& World() { return screens.world; }
    void Frame() { screens.Frame(); }
    void Frames(int n) { screens.Frames(n); }
    void RunFor(double seconds) { screens.RunFor(seconds); }
    std::string Scene() { return World().ActiveScene().Name(); }

    // Registers scenes that only record that they were loaded.
    void AddStubScenes(std::initializer_list<const char*> names) {
        for (const char* name : names)
            World().RegisterScene(name,
                                  {[this, name](eng::World&) { loads.emplace_back(name); }, {}});
    }

    int SoundCount(std::string_view name) const {
        int n = 0;
        for (const auto& s : sounds)
            if (s == name) ++n;
        return n;
    }

    // The interstitial gate shows an advert, held open until CloseInterstitial.
    void FillInterstitials() {
        GameConfig::minSecondsBetweenAdsA = 0;
        GameConfig::minSongPlaysBeforeAds = 0;
        GameConfig::minSecondsBetweenAdsB = 0;
        if (AdsManager* ads = AdsManager::ins.Get())
            ads->lastRewardTime = -AdsManager::kSecondsAfterReward;
        mobileAds->SetFill(plat::AdFormat::Interstitial, plat::FakeFill::Fill);
        mobileAds->SetShow(plat::AdFormat::Interstitial, plat::FakeShow::StayOpen);
    }
    int InterstitialShows() const { return mobileAds->ShowCount(plat::AdFormat::Interstitial); }
    void CloseInterstitial() {
        const plat::AdId newest = mobileAds->Newest(plat::AdFormat::Interstitial);
        for (plat::AdId ad = 1; ad <= newest; ++ad)
            if (const auto* shown = mobileAds->Find(ad);
                shown && shown->format == plat::AdFormat::Interstitial && shown->showing)
                mobileAds->FinishShow(ad, plat::FakeShow::WatchToEnd);
        Frame();
    }

    // Clicks the active button of that name; a failure of the test when there is none.
    void Click(std::string_view name) {
        eng::SceneObject* object = World().Find(name);
        eng::ui::Button* button = object ? object->GetComponent<eng::ui::Button>() : nullptr;
        if (!button) {
            ADD_FAILURE() << "no active button " << name;
            return;
        }
        Click(*button);
    }
    bool Shown(std::string_view name) { return World().Find(name) != nullptr; }

    static bool OverlayRaised() {
        const AlphaLoading* overlay = AlphaLoading::Instance();
        return overlay && overlay->IsRaised();
    }

    // Clicks the button as a player does: a press and a release at its centre.
    void Click(const eng::ui::Button& button) {
        const auto corners = eng::ui::RectTransform::Ensure(button.Owner()).WorldCorners();
        const eng::Vec2 centre{(corners[0].x + corners[2].x) / 2,
                               (corners[0].y + corners[2].y) / 2};
        // World space on a screen canvas is screen pixels with y up.
        screens.Tap({centre.x, static_cast<float>(ScreensWorld::kHeight) - centre.y});
    }

    MemoryPrefsScope prefs;
    plat::TemporaryDataFolder data;
    ConsoleScope console;
    AnalyticsScope analytics;
    TuningRestore tuning;

private:
    plat::OperatorSettings settings_;

public:
    plat::ScopedInstall<plat::FakeMobileAdNetwork> mobileAds{plat::InstallMobileAds};
    plat::ScopedInstall<plat::FakeVideoAdNetwork> videoAds{plat::InstallVideoAds};
    ScreensWorld screens;
    eng::LogCapture log;
    LevelController* levels = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::string> loads;
};

}  // namespace br::testing
