/*
 * Reads and writes two counters and a try record in the preference store, keeping no copy in
 * memory.
 */
#include "foundation/play_counter.hpp"

#include "foundation/game_config.hpp"
#include "foundation/progress_prefs.hpp"
#include "platform/preferences.hpp"

namespace br {
namespace {

// These names are the keys of saved data: a changed one would make the stored value read as
// missing.
constexpr const char* kSongsPlayedKey = "number_time_play_song";
constexpr const char* kGamesStartedKey = "number_time_play_game";
constexpr const char* kTryWeekKey = "TRY_WEEK_ID";

}  // namespace

int PlayCounter::GetNumberTimePlaySong() {
    return plat::Prefs().GetInt(kSongsPlayedKey, 0);
}

void PlayCounter::SetNumberTimePlaySong(int n) {
    SaveInt(kSongsPlayedKey, n);
}

void PlayCounter::IncreaseNumberTimePlaySong() {
    SaveInt(kSongsPlayedKey, GetNumberTimePlaySong() + 1);
}

int PlayCounter::GetNumberTimePlayGame() {
    return plat::Prefs().GetInt(kGamesStartedKey, 0);
}

void PlayCounter::SetNumberTimePlayGame(int n) {
    SaveInt(kGamesStartedKey, n);
}

void PlayCounter::IncreaseNumberTimePlayGame() {
    SaveInt(kGamesStartedKey, GetNumberTimePlayGame() + 1);
}

bool PlayCounter::IsTryWeekUsed() {
    // The default of -1 means no record, so week 0 counts as a used try. Any recorded week does,
    // so a new tryWeekId gives no second try.
    return GameConfig::tryWeekId < 0 || plat::Prefs().GetInt(kTryWeekKey, -1) >= 0;
}

void PlayCounter::SaveTryWeek() {
    plat::Prefs().SetInt(kTryWeekKey, GameConfig::tryWeekId);
}

}  // namespace br
