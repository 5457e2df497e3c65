#include "app/battle_run.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "app/boot_loader.hpp"
#include "battle/auto_player.hpp"
#include "battle/battle_scene.hpp"
#include "battle/engine_input_writer.hpp"
#include "battle/game_controller.hpp"
#include "battle/health_bar.hpp"
#include "battle/input_script.hpp"
#include "battle/rhythm_data_converter.hpp"
#include "battle/test_map.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/song_data.hpp"
#include "platform/app/app_services.hpp"
#include "screens/alpha_loading.hpp"
#include "services/asset_delivery_download.hpp"

namespace br {
namespace {

Difficulty ParseDifficulty(const std::optional<std::string>& name) {
    if (name == "easy") return Difficulty::easy;
    if (name == "hard") return Difficulty::hard;
    return Difficulty::normal;
}

// The song player's file in the application's assets.
bool HasPackagedAudio(const std::string& name) {
    std::error_code ignored;
    for (const std::filesystem::path& root : eng::Resources::Roots())
        if (std::filesystem::is_regular_file(root / "MusicData" / (name + ".mp3"), ignored))
            return true;
    return false;
}

}  // namespace

std::vector<std::shared_ptr<Song>> LoadSongList() {
    auto asset = eng::Resources::Load<eng::TextAsset>("data/songs");
    if (!asset) return {};
    return SongData::Parse(asset->text, "data/songs").songData.listSong;
}

std::string DescribeSongList(const std::vector<std::shared_ptr<Song>>& songs) {
    std::string out;
    for (const auto& s : songs)
        if (s)
            out += fmt::format("{}\t{}\t{}\n", eng::EscapeControls(s->id),
                               eng::EscapeControls(s->songName), s->week);
    return out;
}

std::unique_ptr<BattleRun> BattleRun::Create(const CommandLine& commandLine, std::string& error) {
    std::unique_ptr<BattleRun> run(new BattleRun());
    run->commandLine_ = commandLine;
    const auto songs = LoadSongList();
    const std::string& id = commandLine.song ? *commandLine.song : std::string();
    if (commandLine.song &&
        std::none_of(songs.begin(), songs.end(), [&](const auto& s) { return s && s->id == id; })) {
        // A song whose chart and audio are in the package but not yet in the song list plays as
        // a record of its own.
        if (!eng::Resources::Exists("Level/" + id) || !HasPackagedAudio(id + "_Inst")) {
            error = "no song '" + id + "' in the song list (see --list-songs)";
            return nullptr;
        }
        eng::Log::Warning("Beat Rival :: {} is not in the song list; playing its chart alone", id);
        run->extraSong_ = std::make_shared<Song>(id, id, id, "", true, false, true,
                                                 HasPackagedAudio(id + "_Voices"));
    }
    if (commandLine.script) {
        std::error_code ignored;
        // A folder opens as a stream that reads nothing, which would play as an empty script.
        std::ifstream file;
        if (!std::filesystem::is_directory(*commandLine.script, ignored))
            file.open(*commandLine.script);
        if (!file.is_open()) {
            error = "cannot read the script '" + *commandLine.script + "'";
            return nullptr;
        }
        std::stringstream text;
        text << file.rdbuf();
        std::string why;
        auto events = ParseInputScript(text.str(), why);
        if (!events) {
            error = *commandLine.script + ": " + why;
            return nullptr;
        }
        run->events_ = std::move(*events);
    }
    return run;
}

BattleRun::~BattleRun() {
    GameController::onBattleEnded = nullptr;
    SetBattleSceneExtras(nullptr);
    BootLoader::start = nullptr;
}

void BattleRun::EnterBattle(eng::World& world) {
    LevelController* levels = LevelController::ins.Get();
    if (!levels) {
        eng::Log::Error("Beat Rival :: no level controller to play with");
        failed_ = true;
        plat::App().Quit();
        return;
    }
    levels->gameDifficultMode = ParseDifficulty(commandLine_.difficulty);
    if (commandLine_.customSong) {
        EnterCustomSong(world);
        return;
    }
    if (commandLine_.testStage) {
        // The stage tool starts the battle itself, on the song of the stage's id.
        if (!TestMap::Instance()->SetStage(*commandLine_.testStage)) {
            failed_ = true;
            plat::App().Quit();
        }
        return;
    }
    if (extraSong_ && !levels->GetSong(extraSong_->id)) levels->listSong.push_back(extraSong_);
    levels->StartGame(PlayMode::FreePlay, *commandLine_.song, false);
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(0.5f);
    const std::shared_ptr<Song> song = levels->GetSong(*commandLine_.song);
    if (song && !song->isIncludeInBuild) {
        FetchPackThenEnter(world, *song);
        return;
    }
    world.LoadSceneAsync(kBattleSceneName);
}

// A song of a content pack plays once its pack has arrived, as a screen would start it.
void BattleRun::FetchPackThenEnter(eng::World& world, const Song& song) {
    AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
    auto fail = [this, id = song.id, week = song.weekId] {
        std::fprintf(stderr,
                     "beatrival: the content pack '%s' of '%s' could not be fetched (is "
                     "packStoreAddress set? see docs/settings.md)\n",
                     week.c_str(), id.c_str());
        failed_ = true;
        plat::App().Quit();
    };
    if (!packs) {
        fail();
        return;
    }
    packs->LoadPack(
        song, [&world] { world.LoadSceneAsync(kBattleSceneName); }, fail);
}

void BattleRun::EnterCustomSong(eng::World& world) {
    auto* converter =
        world.CreateObject("RhythmDataConverter")->AddComponent<RhythmDataConverter>();
    converter->onFinished = [this](bool entered, const std::string& reason) {
        if (entered) return;
        std::fprintf(stderr, "beatrival: %s\n", eng::EscapeControls(reason).c_str());
        failed_ = true;
        if (commandLine_.headless) plat::App().Quit();
    };
    converter->StartLoadData(*commandLine_.customSong);
}

void BattleRun::Install() {
    BootLoader::start = [this](eng::World& w) { EnterBattle(w); };

    // The bot and a script press through the engine's input: the battle keeps reading the real
    // keyboard and mouse, and the UI sees a script's touches as a player's.
    SetBattleSceneExtras([this, events = events_, autoplay = commandLine_.autoplay](eng::World& w) {
        eng::SceneObject* tools = w.CreateObject("BattleRun");
        if (autoplay) tools->AddComponent<AutoPlayer>(writer_);
        if (!events.empty()) tools->AddComponent<InputScript>(writer_, events);
    });

    // A headless run quits after the result line, unless it was given a number of frames to run
    // (to look at the end screens, for one). It quits too when the battle cannot go on, or is left
    // before its end, rather than run on in the menus for ever.
    const bool headless = commandLine_.headless;
    const bool quitAtEnd = headless && !commandLine_.frames;
    GameController::onBattleEnded = [this, headless, quitAtEnd](GameController& c,
                                                                std::string_view outcome) {
        const LevelController* levels = LevelController::ins.Get();
        const std::shared_ptr<Song> song = levels ? levels->GetCurrentSong() : nullptr;
        const std::string id = song ? song->id : "?";
        if (outcome == "error") {
            std::fprintf(stderr, "beatrival: the song %s cannot be played: %s\n", id.c_str(),
                         c.endError.c_str());
            // A window goes on in the menus the battle leads back to.
            if (!headless) return;
            failed_ = true;
            plat::App().Quit();
            return;
        }
        if (outcome == "home") {
            if (quitAtEnd && !endedOnce_ && c.endError.empty()) {
                std::fprintf(stderr, "beatrival: the song %s was left before its end\n",
                             id.c_str());
                failed_ = true;
                plat::App().Quit();
            }
            return;
        }
        endedOnce_ = true;
        const Difficulty difficulty = levels ? levels->gameDifficultMode : Difficulty::normal;
        const HealthBar* bar = c.healthBar.Get();
        std::printf(
            "result song=%s difficulty=%s outcome=%.*s score=%d misses=%d perfect=%d good=%d "
            "cool=%d bad=%d wrong=%d accuracy=%.2f health=%d\n",
            id.c_str(), std::string(DifficultyName(difficulty)).c_str(),
            static_cast<int>(outcome.size()), outcome.data(), c.score, c.missCount,
            c.touchStateCounts[PERFECT], c.touchStateCounts[GOOD], c.touchStateCounts[COOL],
            c.touchStateCounts[BAD], c.wrongTapCount, static_cast<double>(c.GetAccuracy()),
            bar ? bar->currentHealth : 0);
        std::fflush(stdout);
        if (quitAtEnd) plat::App().Quit();
    };
}

}  // namespace br
