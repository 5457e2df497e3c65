#include "app/battle_run.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "battle/auto_player.hpp"
#include "battle/battle_host.hpp"
#include "battle/battle_scene.hpp"
#include "battle/game_controller.hpp"
#include "battle/health_bar.hpp"
#include "battle/input_script.hpp"
#include "battle/song_audio_player.hpp"
#include "battle/touch_input.hpp"
#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/world.hpp"
#include "foundation/song_data.hpp"
#include "platform/app/app_services.hpp"

namespace br {
namespace {

Difficulty ParseDifficulty(const std::optional<std::string>& name) {
    if (name == "easy") return Difficulty::easy;
    if (name == "hard") return Difficulty::hard;
    return Difficulty::normal;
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
        if (s) out += fmt::format("{}\t{}\t{}\n", s->id, s->songName, s->week);
    return out;
}

std::unique_ptr<BattleRun> BattleRun::Create(const CommandLine& commandLine, std::string& error) {
    std::unique_ptr<BattleRun> run(new BattleRun());
    run->commandLine_ = commandLine;
    run->songs_ = LoadSongList();
    const auto& songs = run->songs_;
    auto it = std::find_if(songs.begin(), songs.end(),
                           [&](const auto& s) { return s && s->id == *commandLine.song; });
    if (it == songs.end()) {
        // A song whose chart and audio are in the package but not yet in the song list plays as
        // a record of its own.
        const std::string& id = *commandLine.song;
        if (!eng::Resources::Exists("Level/" + id) || FindSongAudioFile(id + "_Inst").empty()) {
            error = "no song '" + id + "' in the song list (see --list-songs)";
            return nullptr;
        }
        eng::Log::Warning("Beat Rival :: {} is not in the song list; playing its chart alone", id);
        auto song = std::make_shared<Song>(id, id, id, "", true, false, true,
                                           !FindSongAudioFile(id + "_Voices").empty());
        run->songs_.push_back(song);
        it = std::prev(run->songs_.end());
    }
    run->songIndex_ = static_cast<int>(it - songs.begin());
    if (commandLine.script) {
        std::ifstream file(*commandLine.script);
        if (!file) {
            error = "cannot read the script '" + *commandLine.script + "'";
            return nullptr;
        }
        std::stringstream text;
        text << file.rdbuf();
        std::string why;
        if (!ParseInputScript(text.str(), why)) {
            error = *commandLine.script + ": " + why;
            return nullptr;
        }
    }
    return run;
}

BattleRun::~BattleRun() {
    GameController::onBattleEnded = nullptr;
    SetBattleSceneExtras(nullptr);
}

void BattleRun::Install(eng::World& world) {
    auto host = std::make_unique<StandaloneBattleHost>();
    host->songs = songs_;
    host->currentSongId = songIndex_;
    host->difficulty = ParseDifficulty(commandLine_.difficulty);
    host->onChangeLevel = [&world] { world.LoadScene(kBattleSceneName); };
    InstallBattleHost(std::move(host));

    auto touches = std::make_unique<ScriptedTouches>();
    touches->Attach(world);
    touches_ = touches.get();
    InstallTouchInput(std::move(touches));

    for (const auto& s : songs_)
        if (s) RegisterPlainStage(s->id);

    std::vector<InputEvent> events;
    if (commandLine_.script) {
        std::ifstream file(*commandLine_.script);
        std::stringstream text;
        text << file.rdbuf();
        std::string why;
        events = ParseInputScript(text.str(), why).value_or(std::vector<InputEvent>{});
    }
    SetBattleSceneExtras([this, events, autoplay = commandLine_.autoplay](eng::World& w) {
        eng::SceneObject* tools = w.CreateObject("BattleRun");
        if (autoplay) tools->AddComponent<AutoPlayer>(*touches_);
        if (!events.empty()) tools->AddComponent<InputScript>(*touches_, events);
    });

    // A headless run quits after the result line, unless it was given a number of frames to run
    // (to look at the end screens, for one).
    const bool quitAtEnd = commandLine_.headless && !commandLine_.frames;
    GameController::onBattleEnded = [quitAtEnd](GameController& c, std::string_view outcome) {
        if (outcome == "home") return;
        BattleHost::SongRef song = Host().GetCurrentSong();
        const HealthBar* bar = c.healthBar.Get();
        std::printf(
            "result song=%s difficulty=%s outcome=%.*s score=%d misses=%d perfect=%d good=%d "
            "cool=%d bad=%d accuracy=%.2f health=%d\n",
            song ? song->id.c_str() : "?",
            std::string(DifficultyName(Host().GetDifficulty())).c_str(),
            static_cast<int>(outcome.size()), outcome.data(), c.score, c.missCount,
            c.touchStateCounts[PERFECT], c.touchStateCounts[GOOD], c.touchStateCounts[COOL],
            c.touchStateCounts[BAD], static_cast<double>(c.GetAccuracy()),
            bar ? bar->currentHealth : 0);
        std::fflush(stdout);
        if (quitAtEnd) plat::App().Quit();
    };
}

}  // namespace br
