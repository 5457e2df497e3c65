/*
 * Stands up a whole battle in one object and puts the shared state back afterwards. The
 * constructor swaps in its own touch input and battle host, keeps the earlier ones, and registers
 * stage templates that read the harness's members when a stage is built. A test then adjusts the
 * host, the preferences or customizeStage, calls Load, and moves time on with Step or StepUntil,
 * which also drive the mixer. Controller, Music and MusicTime reach through the live battle, so
 * they need a loaded one.
 */
#pragma once
// A battle in a test: the real engine stepped frame by frame at 1/60 s, the silent mixer, a fresh
// data folder and preferences, a standalone host with the song "test" (second in its list, so it
// can be lost), and a stage of two characters whose chart and silent instrumental are its own.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "../foundation/memory_prefs_scope.hpp"
#include "battle/battle_host.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_controller.hpp"
#include "battle/map_data.hpp"
#include "battle/music_controller.hpp"
#include "battle/song_player.hpp"
#include "battle/touch_input.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/template.hpp"
#include "engine/core/world.hpp"
#include "platform/files/temporary_data_folder.hpp"

namespace br::test {

struct NoteSpec {
    float time;   // song seconds at which the note is due at the tap line
    int lane;     // note id
    bool player;  // mustHitSection
    // Zero makes a short note; 1.0 makes a hold one second long.
    float length = 0.0f;
};

// A chart with one segment per note, in long keys.
inline std::string MakeChart(const std::vector<NoteSpec>& notes, int bpm = 120,
                             float speedOffset = 0.0f) {
    // Lane, time and length are written twice for each note, on the outer entry and on the single
    // one nested in it, so the two agree. An empty list gives an empty track_1 and a num_note of
    // 0.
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

class BattleHarness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    // `songSeconds`: length of the silent instrumental.
    explicit BattleHarness(std::string chart, float songSeconds = 20.0f)
        : chart_(std::move(chart)) {
        eng::AudioSettings audio;
        audio.output = eng::AudioOutput::Silent;
        audio.loading = eng::ClipLoading::Deterministic;
        audio_ = std::make_unique<eng::AudioSystem>(audio);
        world_ = std::make_unique<eng::World>();
        // The mixer advances by unscaled time, so a changed timeScale does not alter the step it
        // is given.
        world_->AddHook(eng::FramePhase::Input,
                        [this] { audio_->Update(world_->GetTime().unscaledDeltaTime); });
        auto touches = std::make_unique<ScriptedTouches>();
        touches->Attach(*world_);
        // Taken before ownership moves to the installed input; usable until the destructor takes
        // that input out again.
        touches_ = touches.get();
        previousTouches_ = InstallTouchInput(std::move(touches));

        auto host = std::make_unique<StandaloneBattleHost>();
        host->songs = {MakeSong("first"), MakeSong("test"), MakeSong("third")};
        // Counts from zero. A test that wants another song sets it before Load.
        host->currentSongId = 1;
        host_ = host.get();
        previousHost_ = InstallBattleHost(std::move(host));

        // At the default 20 s this is 960,000 frames, and two samples for each make 1,920,000
        // zeros.
        const auto frames = static_cast<std::size_t>(songSeconds * 48000.0f);
        clip_ = std::make_shared<eng::AudioClip>("test_Inst", std::vector<float>(frames * 2, 0.0f),
                                                 48000);
        // Each song id gets a stage, so changing the current song still finds one. The lambda
        // holds `this` and reads the chart and clip when it runs, so the harness must stay in
        // place.
        for (const char* id : {"first", "test", "third"}) {
            eng::TemplateLibrary::Register(
                eng::Template(std::string("maps/") + id, [this](eng::SceneObject& root) {
                    BuildPlainStage(root);
                    MapData* stage = root.GetComponent<MapData>();
                    // Three equal entries, so the same chart plays whichever of them is picked.
                    stage->noteDatas = {chart_, chart_, chart_};
                    stage->musicInst = clip_;
                    // Runs last, so a test can override what was just set, such as a null
                    // musicInst.
                    if (customizeStage) customizeStage(*stage);
                }));
        }
        world_->RegisterScene(std::string(kBattleSceneName), {BuildBattleScene, {}});
    }

    ~BattleHarness() {
        // The scripted touches are attached to the world, so they are taken out while it still
        // exists. The world then goes before the templates and the host that its battle uses.
        InstallTouchInput(std::move(previousTouches_));
        world_.reset();
        eng::TemplateLibrary::Clear();
        InstallBattleHost(std::move(previousHost_));
        // The flag is static, so a test that sets it would otherwise pass it on to the next one.
        GameController::notDie = false;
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
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step. The default 200 s is about 12,000 frames.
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
    StandaloneBattleHost& Host() { return *host_; }
    plat::MemoryPreferences& Prefs() { return prefs_.Prefs(); }

    // Called while the stage is being built, so it must be set before Load.
    std::function<void(MapData&)> customizeStage;

private:
    // Members are destroyed in reverse order: the preferences and data folder come first here to
    // outlast the rest, and audio_ stands before world_ because the world's hook uses it.
    br::testing::MemoryPrefsScope prefs_;
    plat::TemporaryDataFolder data_;
    std::string chart_;
    std::shared_ptr<const eng::AudioClip> clip_;
    std::unique_ptr<eng::AudioSystem> audio_;
    std::unique_ptr<eng::World> world_;
    ScriptedTouches* touches_ = nullptr;
    StandaloneBattleHost* host_ = nullptr;
    std::unique_ptr<TouchInput> previousTouches_;
    std::unique_ptr<BattleHost> previousHost_;
};

}  // namespace br::test
