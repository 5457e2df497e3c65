#pragma once
// A battle in a test: the real engine stepped frame by frame at 1/60 s with its tweens, the silent
// mixer, a fresh data folder, preferences and debug console, recording analytics, the game's
// level controller with the songs "first", "test" (current, second in the list, so it can be
// lost) and "third" in free play, the advertising manager over the fake advert networks (every
// format but the revive's rewarded interstitial fills, and every show is watched to the end,
// unless the test scripts otherwise before its first step), and a stage of two characters whose
// chart and silent instrumental are its own.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "../foundation/memory_prefs_scope.hpp"
#include "../foundation/progress_world.hpp"
#include "../foundation/tuning_restore.hpp"
#include "../support/ad_units.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_controller.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/music_player.hpp"
#include "battle/touch_input.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "foundation/level_controller.hpp"
#include "platform/ads/fake_mobile_ad_network.hpp"
#include "platform/ads/fake_video_ad_network.hpp"
#include "platform/analytics/analytics_service.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "platform/service_slot.hpp"
#include "platform/settings/operator_settings.hpp"
#include "services/ads_manager.hpp"

namespace br::test {

struct NoteSpec {
    float time;   // song seconds at which the note is due at the tap line
    int lane;     // note id
    bool player;  // mustHitSection
    float length = 0.0f;
};

// A chart with one segment per note, in long keys.
inline std::string MakeChart(const std::vector<NoteSpec>& notes, int bpm = 120,
                             float speedOffset = 0.0f) {
    std::string segments;
    for (const NoteSpec& n : notes) {
        if (!segments.empty()) segments += ",";
        segments += fmt::format(
            R"({{"start_time":0,"end_time":0,"speed":1,"offset_time":0,"notes":[[{{"num":1,)"
            R"("note_id":{},"mustHitSection":{},"note_tag":"","length":{},"size_y":0,)"
            R"("start_time":{},"notes":[{{"note_id":{},"vol":1,"start_time":{},"length":{}}}]}}]]}})",
            n.lane, n.player, n.length, n.time, n.lane, n.time, n.length);
    }
    return fmt::format(
        R"({{"bpm":{},"speed_offset":{},"num_note":{},"min_length":0,"max_length":0,)"
        R"("songName":"Test","singer":"Tester","track_1":[{}]}})",
        bpm, speedOffset, notes.size(), segments);
}

// The outcomes the battle reports while it lives ("complete", "game_over", "home").
struct EndRecorder {
    std::vector<std::string> outcomes;
    EndRecorder() {
        GameController::onBattleEnded = [this](GameController&, std::string_view outcome) {
            outcomes.emplace_back(outcome);
        };
    }
    ~EndRecorder() { GameController::onBattleEnded = nullptr; }
};

class BattleHarness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // `songSeconds`: length of the silent instrumental.
    explicit BattleHarness(std::string chart, float songSeconds = 20.0f)
        : chart_(std::move(chart)), settings_(plat::InstallSettings(br::testing::AdUnits())) {
        eng::AudioSettings audio;
        audio.output = eng::AudioOutput::Silent;
        audio.loading = eng::ClipLoading::Deterministic;
        audio_ = std::make_unique<eng::AudioSystem>(audio);
        world_ = std::make_unique<eng::World>();
        tweens_ = std::make_unique<eng::TweenManager>(*world_);
        world_->AddHook(eng::FramePhase::Input, [this] {
            plat::MobileAds().Poll();
            plat::VideoAds().Poll();
            audio_->Update(world_->GetTime().unscaledDeltaTime);
        });
        auto touches = std::make_unique<ScriptedTouches>();
        touches->Attach(*world_);
        touches_ = touches.get();
        previousTouches_ = InstallTouchInput(std::move(touches));

        // The run's persistent objects, as the first scene makes them.
        auto songs = std::make_shared<SongData>();
        songs->listSong = {MakeSong("first"), MakeSong("test"), MakeSong("third")};
        levels_ = br::testing::Place<LevelController>(
            *world_, "LevelController", [&](LevelController& c) { c.songData = songs; });
        levels_->listSong = songs->listSong;
        levels_->gameMode = PlayMode::FreePlay;
        levels_->currentSongId = 1;
        mobileAds->SetFill(plat::AdFormat::RewardedInterstitial, plat::FakeFill::NoFill);
        world_->CreateObject("AdsManager")->AddComponent<AdsManager>();

        const auto frames = static_cast<std::size_t>(songSeconds * 48000.0f);
        clip_ = std::make_shared<eng::AudioClip>("test_Inst", std::vector<float>(frames * 2, 0.0f),
                                                 48000);
        for (const char* id : {"first", "test", "third"}) {
            eng::TemplateLibrary::Register(
                eng::Template(std::string("maps/") + id, [this](eng::SceneObject& root) {
                    BuildPlainStage(root);
                    MapData* stage = root.GetComponent<MapData>();
                    stage->noteDatas = {chart_, chart_, chart_};
                    stage->musicInst = clip_;
                    if (customizeStage) customizeStage(*stage);
                }));
        }
        world_->RegisterScene(std::string(kBattleSceneName), {BuildBattleScene, {}});
    }

    ~BattleHarness() {
        InstallTouchInput(std::move(previousTouches_));
        tweens_.reset();
        world_.reset();
        eng::TemplateLibrary::Clear();
        GameController::notDie = false;
        plat::InstallSettings(std::move(settings_));
    }

    static std::shared_ptr<Song> MakeSong(const std::string& id) {
        auto song = std::make_shared<Song>(id, id, id, "Tester", true, false, true, false);
        return song;
    }

    void Load() { world_->LoadScene(kBattleSceneName); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world_->Step(kFrame);
    }
    // Steps until the condition holds; false after `maxSeconds` of frames.
    template <class F>
    bool StepUntil(F condition, double maxSeconds = 200.0) {
        for (int i = 0; i < static_cast<int>(maxSeconds / kFrame); ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

    GameController& Controller() { return *GameController::THIS.Get(); }
    MusicController& Music() { return *Controller().musicController.Get(); }
    float MusicTime() { return Music().GetCurrentTimePlay(); }
    double Now() const { return world_->GetTime().time; }
    eng::World& World() { return *world_; }
    ScriptedTouches& Touches() { return *touches_; }
    LevelController& Levels() { return *levels_; }
    plat::MemoryPreferences& Prefs() { return prefs_.Prefs(); }
    float VoiceVolume() { return Music().musicPlayer->voiceSource->Source().Volume(); }

    std::function<void(MapData&)> customizeStage;

    // The platform's fakes behind the game's managers.
    plat::ScopedInstall<plat::FakeMobileAdNetwork> mobileAds{plat::InstallMobileAds};
    plat::ScopedInstall<plat::FakeVideoAdNetwork> videoAds{plat::InstallVideoAds};
    plat::ScopedInstall<plat::RecordingAnalytics> analytics{plat::InstallAnalytics};

private:
    br::testing::MemoryPrefsScope prefs_;
    br::testing::ConsoleScope console_;
    br::testing::TuningRestore tuning_;
    plat::TemporaryDataFolder data_;
    std::string chart_;
    plat::OperatorSettings settings_;
    std::shared_ptr<const eng::AudioClip> clip_;
    std::unique_ptr<eng::AudioSystem> audio_;
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<eng::TweenManager> tweens_;
    ScriptedTouches* touches_ = nullptr;
    LevelController* levels_ = nullptr;
    std::unique_ptr<TouchInput> previousTouches_;
};

}  // namespace br::test
