/*
 * Drives a MusicPlayer inside a simulated audio world that advances frame by frame, so load
 * results and song times can be checked exactly. Tracks come from generated MP3 files in temporary
 * folders, from clips of a stage or from a single custom clip. A test starts a load, steps the
 * world until the completed or error event has been counted, then plays, seeks or disposes. The
 * instrumental and voice tracks are expected to move as one, and clips are released only where the
 * player owns them.
 */
#include "battle/music_player.hpp"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/map_data.hpp"
#include "engine/audio/audio_files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "foundation/audio_group.hpp"
#include "foundation/song.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "support/audio_world.hpp"

namespace br {
namespace {

using testing::AudioWorld;
using testing::ConstantClip;
namespace fs = std::filesystem;

constexpr double kTimeTolerance = 1e-6;
constexpr double kMp3LengthTolerance = 0.1;  // the encoder pads a little

// With voices the player looks for tune_Inst and tune_Voices, without them for plain tune, which
// is why the tests name their files that way.
std::shared_ptr<Song> MakeSong(bool hasVocal) {
    return std::make_shared<Song>("tune", "tune", "Tune", "Singer", true, false, true, hasVocal);
}

// Song files in a temporary persistent data folder and a temporary application package.
class SongFiles {
public:
    // The resource roots are global, so the old ones are saved before being replaced. Objects of
    // this class may nest, as a local one inside the fixture's, if they are destroyed in reverse
    // order.
    SongFiles() : previousRoots_(eng::Resources::Roots()) {
        fs::create_directories(package_ / "MusicData");
        eng::Resources::SetRoots({package_ / ""});
    }
    // The body runs before the members are destroyed, so the roots no longer point at package_
    // when that folder object goes.
    ~SongFiles() { eng::Resources::SetRoots(previousRoots_); }

    void Downloaded(const std::string& name, double seconds) {
        // Made on demand, so that a test without downloads also covers a data folder that has no
        // MusicData in it.
        fs::create_directories(data_.Root() / "MusicData");
        Write(data_.Root() / "MusicData" / (name + ".mp3"), seconds);
    }
    void Packaged(const std::string& name, double seconds) {
        Write(package_ / "MusicData" / (name + ".mp3"), seconds);
    }
    void PackagedGarbage(const std::string& name) {
        // The file exists and has content, so the load gets past the lookup and fails at decoding,
        // a different path from a missing file.
        eng::testing::WriteBytes(package_ / "MusicData" / (name + ".mp3"),
                                 std::vector<char>(4096, 'x'));
    }

private:
    // ASSERT_TRUE needs a function returning void and leaves only that function. The calling test
    // goes on after a failed write.
    static void Write(const fs::path& path, double seconds) {
        ASSERT_TRUE(eng::testing::WriteSine(
            path, {SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, seconds}));
    }

    plat::TemporaryDataFolder data_;
    eng::testing::TempAudioFolder package_;
    std::vector<fs::path> previousRoots_;
};

class MusicPlayerTest : public ::testing::Test {
protected:
    // The handlers are attached before any load starts, so an event raised inside the load call is
    // counted as well. player_ belongs to the world in audio_ and is valid only as long as that
    // is.
    MusicPlayerTest() {
        player_ = audio_.World().CreateObject("music")->AddComponent<MusicPlayer>();
        completed_ = player_->onLoadMusicCompleted.Subscribe([this] { ++completions_; });
        failed_ = player_->onLoadMusicError.Subscribe([this] { ++errors_; });
    }

    // Not to be called once the source object has been destroyed, since neither accessor checks
    // for that.
    eng::AudioSource& Inst() { return player_->instSource->Source(); }
    eng::AudioSource& Voice() { return player_->voiceSource->Source(); }
    // Steps until the load has an outcome, for at most a second.
    void StepUntilLoaded() {
        // Either outcome ends the loop. The counters are not reset, so after an earlier load in
        // the same test this would return without a step.
        for (int frame = 0; frame < 60 && completions_ + errors_ == 0; ++frame)
            audio_.Step();
    }
    // A loaded song of two 5 s tracks, each a clip of the stage.
    void LoadStageSong() {
        stage_.musicInst = ConstantClip(5.0, 0.25f, "inst");
        stage_.musicVoice = ConstantClip(5.0, 0.5f, "voice");
        player_->LoadSongAudio(MakeSong(true), &stage_);
        // One step is enough for stage clips, which need no file work.
        audio_.Step();
        ASSERT_EQ(completions_, 1);
    }

    // Members are destroyed from the last to the first: the subscriptions go before the world with
    // the player, and the resource roots are restored after both. Keep this order.
    SongFiles files_;
    AudioWorld audio_;
    MusicPlayer* player_ = nullptr;
    MapData stage_;
    int completions_ = 0;
    int errors_ = 0;
    eng::Subscription completed_;
    eng::Subscription failed_;
};

// The fixture's own player made its sources before the log capture began, so a second player is
// created here to catch the line.
TEST_F(MusicPlayerTest, MakesTwoTrackSourcesUnderItsObject) {
    eng::LogCapture log;
    auto* other = audio_.World().CreateObject("other")->AddComponent<MusicPlayer>();
    EXPECT_TRUE(log.Contains("Init audio source"));
    ASSERT_TRUE(other->instSource && other->voiceSource);
    EXPECT_EQ(other->instSource->Owner().GetTransform().Parent(), &other->GetTransform());
    EXPECT_EQ(other->voiceSource->Owner().GetTransform().Parent(), &other->GetTransform());
    EXPECT_EQ(other->instSource->Source().Group(), MixerGroup(AudioGroup::Song));
    EXPECT_EQ(other->instSource->Source().Volume(), 1.0f);
}

// The clip lengths tell which file was taken: a wrong choice is off by a full second, ten times
// the tolerance. The voice track is optional, so its loss still completes the load, while a lost
// instrumental fails it even when the voices are fine.
TEST_F(MusicPlayerTest, FileLoadsEndInOneOutcomeEachAndNeverWaitForever) {
    struct Case {
        const char* name;
        bool hasVocal;
        std::map<std::string, double> downloaded, packaged;  // file name -> seconds
        std::optional<std::string> garbage;                  // a packaged file that is not audio
        bool completes;
        double instSeconds, voiceSeconds;  // 0: no clip
    };
    // In the second case tune_Inst of 2 s is a decoy, and the expected 1 s proves that plain tune
    // was read. In the third the instrumental is the 1 s download and the voices the 2 s packaged
    // file, so the folder is chosen for each track by itself.
    const Case cases[] = {
        {"both tracks from the package",
         true,
         {},
         {{"tune_Inst", 1.0}, {"tune_Voices", 1.0}},
         {},
         true,
         1.0,
         1.0},
        {"a song without voices loads its file id alone",
         false,
         {},
         {{"tune", 1.0}, {"tune_Inst", 2.0}},
         {},
         true,
         1.0,
         0.0},
        {"the downloaded instrumental comes before the package's",
         true,
         {{"tune_Inst", 1.0}},
         {{"tune_Inst", 2.0}, {"tune_Voices", 2.0}},
         {},
         true,
         1.0,
         2.0},
        {"a missing voice track leaves the instrumental alone",
         true,
         {},
         {{"tune_Inst", 1.0}},
         {},
         true,
         1.0,
         0.0},
        {"an undecodable voice track leaves the instrumental alone",
         true,
         {},
         {{"tune_Inst", 1.0}},
         "tune_Voices",
         true,
         1.0,
         0.0},
        {"a missing instrumental fails", true, {}, {{"tune_Voices", 1.0}}, {}, false, 0.0, 0.0},
        {"an undecodable instrumental fails",
         true,
         {},
         {{"tune_Voices", 1.0}},
         "tune_Inst",
         false,
         0.0,
         0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh files and a fresh world for each case, so that no track of one case can be found
        // by the next.
        SongFiles files;
        for (const auto& [name, seconds] : c.downloaded)
            files.Downloaded(name, seconds);
        for (const auto& [name, seconds] : c.packaged)
            files.Packaged(name, seconds);
        if (c.garbage) files.PackagedGarbage(*c.garbage);
        AudioWorld audio;
        auto* player = audio.World().CreateObject("music")->AddComponent<MusicPlayer>();
        int completions = 0;
        int errors = 0;
        auto completed = player->onLoadMusicCompleted.Subscribe([&] { ++completions; });
        auto failed = player->onLoadMusicError.Subscribe([&] { ++errors; });

        player->LoadSongAudio(MakeSong(c.hasVocal), nullptr);
        // Only completion is held to a later frame. A failing load may raise its error inside the
        // call.
        if (c.completes) {
            EXPECT_EQ(completions, 0) << "a file load completes in a later frame";
        }
        audio.Step(30);
        // Counting after 30 frames, not at the first event, also catches an outcome that is raised
        // twice.
        EXPECT_EQ(completions, c.completes ? 1 : 0);
        EXPECT_EQ(errors, c.completes ? 0 : 1);
        EXPECT_EQ(player->loadCompletedRaised, c.completes);
        if (!c.completes) continue;
        EXPECT_NEAR(player->GetLength(), c.instSeconds, kMp3LengthTolerance);
        const auto& voice = player->voiceSource->Source().Clip();
        // A player without voices holds a null clip, which counts as 0 s here.
        EXPECT_NEAR(voice ? voice->Length() : 0.0, c.voiceSeconds, kMp3LengthTolerance);
        EXPECT_TRUE(player->ownsLoadedClips);

        player->Play();
        EXPECT_TRUE(player->instSource->Source().IsPlaying());
        EXPECT_EQ(player->voiceSource->Source().IsPlaying(), c.voiceSeconds > 0.0);
    }
}

// The name with .. leads back to a file that does exist in the package, so the error can come only
// from refusing the name and not from a missing file.
TEST_F(MusicPlayerTest, FileNamesFromSongDataStayInsideTheMusicFolders) {
    files_.Packaged("tune_Inst", 1.0);
    auto song = MakeSong(false);
    song->fileId = "../MusicData/tune_Inst";
    eng::LogCapture log;
    player_->LoadSongAudio(song, nullptr);
    StepUntilLoaded();
    EXPECT_EQ(errors_, 1);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "refused the file name"));
}

// The song claims voices but the stage has none. What the stage supplies decides, and the missing
// track is no error.
TEST_F(MusicPlayerTest, StageClipsCompleteAfterTheNextFixedStep) {
    stage_.musicInst = ConstantClip(2.0);
    player_->LoadSongAudio(MakeSong(true), &stage_);
    EXPECT_EQ(completions_, 0) << "not inside the call";
    audio_.Step();
    EXPECT_EQ(completions_, 1) << "a stage with an instrumental alone still plays (no voices)";
    EXPECT_EQ(Inst().Clip(), stage_.musicInst);
    EXPECT_EQ(Voice().Clip(), nullptr);
    EXPECT_FALSE(player_->ownsLoadedClips);
    audio_.Step(10);
    EXPECT_EQ(completions_ + errors_, 1);

    // Dispose releases clips only if the player loaded them itself. Here ownsLoadedClips is false,
    // so the source keeps its clip.
    player_->Dispose();
    EXPECT_EQ(Inst().Clip(), stage_.musicInst) << "stage clips are the stage's";
}

// The load changes the Song it is given: hasVocal is cleared, since one clip holds no separate
// voices. Other holders of the same shared song see that too.
TEST_F(MusicPlayerTest, ACustomClipCompletesInsideTheCallAndTheSongLosesItsVoices) {
    auto song = MakeSong(true);
    const auto clip = ConstantClip(3.0);
    player_->LoadSongAudio(song, clip);
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(song->hasVocal);
    EXPECT_EQ(Inst().Clip(), clip);
    player_->Play();
    EXPECT_FALSE(Voice().IsPlaying());
    player_->Dispose();
    EXPECT_EQ(Inst().Clip(), clip);

    // The empty pointer is typed on purpose. A bare nullptr would select the overload that takes a
    // stage, as in the file loads.
    player_->LoadSongAudio(MakeSong(false), std::shared_ptr<const eng::AudioClip>());
    EXPECT_EQ(errors_, 1) << "no clip is a failed load";
}

// No step lies between the two loads, so the first is still pending when the second begins. Thirty
// frames would be enough for its files to arrive, and a load left running would show as a second
// completion or a different clip.
TEST_F(MusicPlayerTest, ANewLoadReplacesOneStillRunning) {
    files_.Packaged("tune_Inst", 1.0);
    files_.Packaged("tune_Voices", 1.0);
    player_->LoadSongAudio(MakeSong(true), nullptr);
    stage_.musicInst = ConstantClip(4.0);
    player_->LoadSongAudio(MakeSong(false), &stage_);
    audio_.Step(30);
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(errors_, 0);
    EXPECT_EQ(Inst().Clip(), stage_.musicInst) << "the first load's files never arrived";
}

TEST_F(MusicPlayerTest, BothTracksStartOnTheSameSample) {
    LoadStageSong();
    audio_.Step(7);  // the mixer clock has moved on before the song starts
    // The song clock counts from Play and not from the start of the mixer, so the start time is
    // kept to be subtracted.
    const double startedAt = audio_.Mixer().Time();
    player_->Play();
    audio_.Step(45);
    EXPECT_DOUBLE_EQ(Inst().Time(), Voice().Time());
    EXPECT_NEAR(Inst().Time(), audio_.Mixer().Time() - startedAt, kTimeTolerance);
    // A frame is a sixtieth of a second, so 45 frames make 0.75 s.
    EXPECT_NEAR(player_->GetTime(), 45 * AudioWorld::kFrame, kTimeTolerance);
}

// The clock runs 30 frames to 0.5 s, stands still for 30 while paused, and reaches 1.0 s after 30
// more. The seek sets 3.0 s, and 60 frames later it reads 4.0 s.
TEST_F(MusicPlayerTest, PauseResumeAndSeekMoveBothTracks) {
    LoadStageSong();
    player_->Play();
    audio_.Step(30);
    player_->Pause();
    audio_.Step(30);
    EXPECT_NEAR(player_->GetTime(), 0.5, kTimeTolerance) << "paused";
    EXPECT_DOUBLE_EQ(Voice().Time(), Inst().Time());
    player_->Play();
    audio_.Step(30);
    EXPECT_NEAR(player_->GetTime(), 1.0, kTimeTolerance) << "resumed where it stopped";

    player_->ChangeTime(3.0f);
    EXPECT_NEAR(player_->GetTime(), 3.0, kTimeTolerance) << "at once, before the mixer applies it";
    audio_.Step(60);
    EXPECT_NEAR(player_->GetTime(), 4.0, kTimeTolerance);
    EXPECT_DOUBLE_EQ(Voice().Time(), Inst().Time());
}

// A new speed applies from the moment it is set and leaves the time already played alone: 0.5 s at
// normal speed, then 1 s at 1.5 makes 2.0 s, then 1 s at 0.8 makes 2.8 s.
TEST_F(MusicPlayerTest, PlaybackSpeedChangesTheSongClock) {
    LoadStageSong();
    player_->Play();
    audio_.Step(30);
    player_->ChangePlaybackSpeed(1.5f);
    audio_.Step(60);
    EXPECT_NEAR(player_->GetTime(), 0.5 + 1.5, kTimeTolerance);
    EXPECT_DOUBLE_EQ(Voice().Time(), Inst().Time());
    player_->ChangePlaybackSpeed(0.8f);
    audio_.Step(60);
    EXPECT_NEAR(player_->GetTime(), 2.0 + 0.8, kTimeTolerance);
    EXPECT_FLOAT_EQ(Voice().Pitch(), 0.8f);
}

TEST_F(MusicPlayerTest, VolumeGoesToTheTrackAsked) {
    LoadStageSong();
    // The first argument selects the track, true for the voices and false for the instrumental.
    // Muting one must leave the other as it was.
    player_->SetVolume(true, 0.0f);
    EXPECT_EQ(Voice().Volume(), 0.0f);
    EXPECT_EQ(Inst().Volume(), 1.0f);
    player_->SetVolume(false, 0.5f);
    EXPECT_EQ(Inst().Volume(), 0.5f);
}

TEST_F(MusicPlayerTest, DisposeReleasesClipsLoadedFromFiles) {
    files_.Packaged("tune_Inst", 1.0);
    files_.Packaged("tune_Voices", 1.0);
    player_->LoadSongAudio(MakeSong(true), nullptr);
    StepUntilLoaded();
    ASSERT_EQ(completions_, 1);
    // Playing for a frame makes the mixer take up the clips, so the release is tested with the
    // audio side holding them too.
    player_->Play();
    audio_.Step();
    // Weak pointers watch the clips without owning them. A shared pointer here would keep a clip
    // alive and the expiry checks would fail.
    std::weak_ptr<const eng::AudioClip> inst = Inst().Clip();
    std::weak_ptr<const eng::AudioClip> voice = Voice().Clip();

    player_->Dispose();
    EXPECT_FALSE(Inst().IsPlaying());
    EXPECT_EQ(Inst().Clip(), nullptr);
    EXPECT_EQ(Voice().Clip(), nullptr);
    audio_.Step(2);  // the mixer lets go once the audio side has
    EXPECT_TRUE(inst.expired());
    EXPECT_TRUE(voice.expired());
}

TEST_F(MusicPlayerTest, GoneSourcesMakeCallsDoNothingAndLoadsFail) {
    // Only the instrumental source is destroyed and the voice source stays, yet that is enough to
    // stop playback calls and to fail a load.
    audio_.World().DestroyImmediate(&player_->instSource->Owner());
    player_->Play();
    player_->ChangeTime(1.0f);
    EXPECT_EQ(player_->GetTime(), 0.0f);
    EXPECT_EQ(player_->GetLength(), 0.0f);
    stage_.musicInst = ConstantClip(1.0);
    player_->LoadSongAudio(MakeSong(true), &stage_);
    // No step is needed: without its source the load raises the error inside the call, unlike a
    // stage load that succeeds.
    EXPECT_EQ(errors_, 1);
}

}  // namespace
}  // namespace br
