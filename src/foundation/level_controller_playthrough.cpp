// The playthrough: its start, the next, previous and replayed song, and its scores.
#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "foundation/game_config.hpp"
#include "foundation/game_static.hpp"
#include "foundation/level_controller.hpp"
#include "platform/preferences.hpp"
#include "services/asset_delivery_download.hpp"

namespace br {
namespace {

// The week id of the content pack loaded now; nothing when no pack service is reachable.
std::optional<std::string> LoadedPackWeekId() {
    AssetDeliveryDownload* packs = AssetDeliveryDownload::Instance();
    if (!packs) return std::nullopt;
    return packs->weekId;
}

}  // namespace

void LevelController::StartGame(PlayMode mode, std::string levelId, bool tryWeek) {
    const bool byWeek = mode == PlayMode::StoryMode || mode == PlayMode::EventMode;
    std::vector<std::shared_ptr<Song>> weekSongs;
    if (byWeek) {
        // The week's songs are fetched before any field changes, so a week without songs leaves
        // the running playthrough as it was.
        weekSongs = GetWeekSong(currentWeek);
        if (weekSongs.empty()) {
            eng::Log::Error("Can not start week {} :: it has no songs", currentWeek);
            return;
        }
    }
    isTryWeek = tryWeek;
    gameMode = mode;
    std::optional<int> week;
    if (byWeek) {
        levelId = weekSongs.front()->id;
        isSwapCharacter = false;
        // Only an event narrows the search to its week, because the same song may stand in several
        // of its weeks and the id alone would not tell them apart.
        if (mode == PlayMode::EventMode) week = currentWeek;
    }
    currentSongId = FindSong(levelId, week);
    if (currentSongId < 0) {
        currentSongId = 0;
        eng::Log::Error("Can not find level id {}", levelId);
    }
    if (mode == PlayMode::FreePlay) {
        if (auto song = GetCurrentSong()) currentWeek = song->week;
    }
    currentScore = 0;
    weekScore = 0;
    // As long as no song has week -1, the first AddScore finds another week here and begins a
    // fresh week total.
    weekScoreWeek = -1;
}

std::shared_ptr<Song> LevelController::NextSong() {
    if (customSongData) {
        ResetCustomSong();
        return nullptr;
    }
    std::shared_ptr<Song> candidate;
    // The cast comes before the subtraction: for an empty list it gives -1, where the unsigned
    // size would wrap to a huge number and let the index run past the end.
    if (currentSongId < static_cast<int>(listSong.size()) - 1) {
        ++currentSongId;
        candidate = listSong[currentSongId];
    }

    const int unlocked = plat::Prefs().GetInt(WeekUnlockKey(), 0);
    const bool byWeek = gameMode == PlayMode::StoryMode || gameMode == PlayMode::EventMode;
    // A week counts as finished when the next song lies beyond the unlocked weeks or the list
    // ends. With 2 unlocked, going on to a song of week 3 stores 3, while going from week 1 to
    // week 2 stores nothing. This has to come before the returns below, since an event's week ends
    // with null and still unlocks the next.
    if (byWeek && !isTryWeek && (!candidate || candidate->week > unlocked)) {
        plat::Prefs().SetInt(WeekUnlockKey(), unlocked + 1);
    }

    const bool staysInWeek =
        gameMode == PlayMode::EventMode || (gameMode == PlayMode::StoryMode && isTryWeek);
    if (!candidate) return nullptr;
    if (staysInWeek && candidate->week > currentWeek) return nullptr;

    if (candidate->week > GameConfig::maxWeekInGame) return nullptr;
    // A song outside the build can be played only while the loaded content pack is the one of its
    // week.
    if (candidate->isIncludeInBuild) return candidate;
    const auto packWeekId = LoadedPackWeekId();
    return packWeekId && *packWeekId == candidate->weekId ? candidate : nullptr;
}

std::shared_ptr<Song> LevelController::PreviousSong() {
    if (currentSongId <= 0) return nullptr;
    --currentSongId;
    return GetCurrentSong();
}

std::shared_ptr<Song> LevelController::ReplaySong() {
    currentScore = 0;
    weekScore = 0;
    weekScoreWeek = -1;
    auto current = GetCurrentSong();
    // Free play repeats the same song; the other modes go back to the first song of the week. With
    // songs of weeks 1, 1, 2, 2 and index 3 current, the index becomes 2.
    if (gameMode == PlayMode::FreePlay || !current) return current;
    // By place, not by id: an event may hold the same song in several weeks.
    for (std::size_t i = 0; i < listSong.size(); ++i) {
        if (listSong[i]->week == current->week) {
            currentSongId = static_cast<int>(i);
            break;
        }
    }
    return GetCurrentSong();
}

bool LevelController::CanUnlockSong() const {
    return !isTryWeek && gameMode == PlayMode::StoryMode;
}

void LevelController::AddScore(int score) {
    auto current = GetCurrentSong();
    if (!current) {
        eng::Log::Error("AddScore :: no current song at index {}", currentSongId);
        return;
    }
    currentScore += score;
    // Scores of 100 and 50 in week 1, then 30 in week 2, hand over week totals of 100, 150 and 30,
    // while currentScore runs on to 180.
    if (current->week == weekScoreWeek) {
        weekScore += score;
    } else {
        weekScoreWeek = current->week;
        weekScore = score;
    }
    GameStatic::saveHighScore(eventId + current->id, score);
    GameStatic::saveHighScore(eventId + "mode-story", currentScore);
    GameStatic::saveHighScore(fmt::format("{}week-{}", eventId, weekScoreWeek), weekScore);
}

}  // namespace br
