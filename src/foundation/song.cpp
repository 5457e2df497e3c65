/*
 * Derives what others ask of a song from its stored fields: file names, speed multiplier, side-2
 * unlock and plain-letter names for search. The audio file names start from GetFileId, so its
 * fallback to the id reaches them too. The side-2 unlock is kept in the preference store, not in
 * the record, and its reader and writer build the key with the same function.
 */
#include "foundation/song.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/log.hpp"
#include "foundation/built_in_song_ids.hpp"
#include "foundation/progress_prefs.hpp"
#include "foundation/string_utils.hpp"
#include "platform/preferences.hpp"

namespace br {
namespace {

PrefKeyText Char2UnlockKey(const std::string& songId) {
    return PrefKey("IsUnlockChar2", songId);
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

Song::Song(std::string id, std::string fileId, std::string songName, std::string singer,
           bool unlock, bool isOnline, bool hasSongData, bool hasVocal)
    : songName(std::move(songName)),
      singer(std::move(singer)),
      id(std::move(id)),
      fileId(std::move(fileId)),
      hasVocal(hasVocal),
      unlock(unlock),
      IsOnline(isOnline),
      hasSongData(hasSongData) {
    // The parameters of the same names have been moved from by now; this works because the call
    // reads the members.
    RefreshUnicodeNames();
}

const std::string& Song::GetFileId() const {
    return fileId.empty() ? id : fileId;
}

std::string Song::GetInstFileName() const {
    // With id "tune", an empty fileId and a voice track this gives "tune_Inst"; without a voice
    // track, "tune".
    return hasVocal ? GetFileId() + "_Inst" : GetFileId();
}

std::string Song::GetVoicesFileName() const {
    return hasVocal ? GetFileId() + "_Voices" : GetFileId();
}

float Song::GetSpeedMultiple(Difficulty difficulty) const {
    switch (difficulty) {
        case Difficulty::hard:
            return speedMultipleHard;
        case Difficulty::easy:
            return speedMultipleEasy;
        case Difficulty::normal:
            break;
    }
    return speedMultiple;
}

bool Song::IsChar2Unlocked() const {
    // A missing preference reads as 0 and leaves the answer to the built-in list; the 1 stored by
    // UnlockChar2 passes.
    if (plat::Prefs().GetInt(Char2UnlockKey(id), 0) > 0) return true;
    const auto& free = BuiltInSongIds::defaultUnlockSongIds;
    return std::find(free.begin(), free.end(), id) != free.end();
}

void Song::UnlockChar2() const {
    plat::Prefs().SetInt(Char2UnlockKey(id), 1);
}

// The plain copies do not follow later edits, so this must run again after singer or songName
// changes.
void Song::RefreshUnicodeNames() {
    singerUnicode = StringUtils::ConvertStringToUnUnicode(singer);
    songNameUnicode = StringUtils::ConvertStringToUnUnicode(songName);
}

void Song::LogInfo() const {
    eng::Log::Info(
        "id :: {} - fileID :: {} - songName :: {} - singer :: {} - unlock :: {} - isOnline :: {} - "
        "hasSongData :: {}",
        id, fileId, songName, singer, TrueFalse(unlock), TrueFalse(IsOnline),
        TrueFalse(hasSongData));
}

}  // namespace br
