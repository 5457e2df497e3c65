#include "foundation/game_static.hpp"

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "foundation/built_in_song_ids.hpp"
#include "foundation/game_config.hpp"
#include "foundation/level_controller.hpp"
#include "foundation/play_counter.hpp"
#include "foundation/text_util.hpp"
#include "platform/app/app_services.hpp"
#include "platform/files/data_folder.hpp"
#include "platform/game_service/game_service.hpp"
#include "screens/alpha_loading.hpp"
#include "services/image_downloader.hpp"

namespace br {
namespace {

constexpr float kOverlayFade = 0.5f;
constexpr float kAvailabilityRetrySeconds = 0.5f;

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void GameStatic::Awake() {
    ins = this;
    SetupSongUnlockStatus();
}

void GameStatic::Start() {
    PlayCounter::IncreaseNumberTimePlayGame();
}

std::span<const std::shared_ptr<Song>> GameStatic::OrderedSongs() {
    if (!LevelController::ins) return {};
    return LevelController::ins->listSong;
}

std::shared_ptr<Song> GameStatic::getSongByID(std::string_view id) const {
    for (const auto& song : OrderedSongs()) {
        if (song->id == id) return song;
    }
    return nullptr;
}

std::shared_ptr<Song> GameStatic::getPreviousSong(std::string_view id) const {
    const auto songs = OrderedSongs();
    for (std::size_t i = 0; i < songs.size(); ++i) {
        if (songs[i]->id == id) return i > 0 ? songs[i - 1] : nullptr;
    }
    return nullptr;
}

std::shared_ptr<Song> GameStatic::getNextSong(std::string_view id) const {
    const auto songs = OrderedSongs();
    for (std::size_t i = 0; i < songs.size(); ++i) {
        if (songs[i]->id == id) return i + 1 < songs.size() ? songs[i + 1] : nullptr;
    }
    return nullptr;
}

bool GameStatic::hasSongData(std::string_view id) const {
    if (TextUtil::ContainsIgnoreCase(BuiltInSongIds::listSongIds, id)) return true;
    // Downloaded charts are named by the song's file id.
    const auto song = getSongByID(id);
    const std::string fileId = song ? song->GetFileId() : std::string(id);
    return ImageDownloader::isFileExist(plat::DataPath("", fileId + ".json"));
}

bool GameStatic::HasSongAudioFile(const Song& song) const {
    return plat::Data().Exists(plat::DataPath("MusicData", song.GetFileId() + ".mp3"));
}

bool GameStatic::IsSongDataReady(const Song& song) const {
    return !song.hasSongData || hasSongData(song.id);
}

void GameStatic::PlaySong(std::shared_ptr<Song> song, std::function<void()> callback) {
    if (!song) {
        eng::Log::Error("PlaySong :: no song");
        return;
    }
    StartRoutine(PlaySongRoutine(std::move(song), std::move(callback)));
}

eng::Routine GameStatic::PlaySongRoutine(std::shared_ptr<Song> song,
                                         std::function<void()> callback) {
    bool dataReady = IsSongDataReady(*song);
    bool audioReady = song->IsOnline || HasSongAudioFile(*song);
    eng::Log::Info("isSongDataReady :: {} -- isSongAudioReady :: {}", TrueFalse(dataReady),
                   TrueFalse(audioReady));
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(kOverlayFade);

    // The audio may ship inside the game instead of the data folder.
    bool audioInPackage = false;
    if (!audioReady) {
        const std::string packaged = "MusicData/" + song->GetFileId() + ".mp3";
        audioInPackage = eng::Resources::Exists(packaged);
        if (!audioInPackage) {
            eng::Log::Info("www :: error :: {} is not in the game's assets", packaged);
        }
        audioReady = audioInPackage;
    }

    // A chart or audio file that arrives later (a download) is picked up by the next test.
    while (!(dataReady && audioReady)) {
        co_await eng::WaitForSeconds{kAvailabilityRetrySeconds};
        dataReady = IsSongDataReady(*song);
        audioReady = song->IsOnline || audioInPackage || HasSongAudioFile(*song);
    }
    if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->EndLoading(kOverlayFade);
    if (callback) callback();
}

void GameStatic::openStore() {
    plat::App().OpenURL(GameConfig::storeUrl);
}

void GameStatic::ConnectToGooglePlayService() {
    if (IsConnectedGooglePlayService) return;
    plat::GameServices().SignIn([](plat::SignInResult result) {
        IsConnectedGooglePlayService = result == plat::SignInResult::SignedIn;
        eng::Log::Info("Connected to google play service :: {}",
                       TrueFalse(IsConnectedGooglePlayService));
    });
}

void GameStatic::postScore(int, int) {}

void GameStatic::saveGameData() {}

void GameStatic::addListSongExtends(std::string_view) {}

}  // namespace br
