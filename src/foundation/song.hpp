#pragma once
// One playable song as the song list describes it. Records belong to their song list and are
// shared by every holder (the level controller renumbers `week` in place). Main thread only.
#include <optional>
#include <string>

#include "foundation/difficulty.hpp"

namespace br {

class Song {
public:
    std::string songName;
    std::string singer;  // the first song's singer of a story week is that week's title
    std::string id;      // unique; the suffix of every per-song preference key
    std::string fileId;  // base name of the audio and chart files; empty: the id is used
    float speedMultipleEasy = 1.0f;
    float speedMultiple = 1.0f;
    float speedMultipleHard = 1.0f;
    bool hasVocal = true;  // a voice track beside the instrumental
    int week = 1;
    // The week as the song list wrote it. The ordered song list keeps it before it first
    // renumbers `week`, and orders every rebuild from it, so that a rebuild never reorders weeks
    // that an earlier one already reordered.
    std::optional<int> authoredWeek;
    std::string weekId;  // the week's content pack
    // Resource paths of the two side icons (loaded as sprites by the screens that show them).
    std::string myCharacterIcon;
    std::string opCharacterIcon;
    bool isDataSwap = false;
    bool isSelectBackground = true;
    bool isIncludeInBuild = true;  // false: the song's content comes from its week's pack
    bool isMappingNote = false;
    bool unlock = false;  // free: no advert price is shown
    bool IsOnline = false;
    bool hasSongData = true;
    int costAds = 0;
    std::string songNameUnicode;  // songName without diacritics, for search
    std::string singerUnicode;    // singer without diacritics

    Song() = default;
    Song(std::string id, std::string fileId, std::string songName, std::string singer, bool unlock,
         bool isOnline, bool hasSongData, bool hasVocal);

    // fileId when it is not empty, else id.
    const std::string& GetFileId() const;
    // The file id, followed by "_Inst" when the song has a voice track.
    std::string GetInstFileName() const;
    // The file id, followed by "_Voices" when the song has a voice track.
    std::string GetVoicesFileName() const;
    // The multiplier of hard or easy; that of normal for any other value.
    float GetSpeedMultiple(Difficulty difficulty) const;

    // Side 2 is free for this song: its "IsUnlockChar2" preference is above 0, or the song is one
    // of the built-in free second sides.
    bool IsChar2Unlocked() const;
    // Stores the side-2 unlock; it reaches disk with the preference store's next save.
    void UnlockChar2() const;

    void RefreshUnicodeNames();

    // One info line: "id :: ... - fileID :: ... - songName :: ... - singer :: ... - unlock :: ...
    // - isOnline :: ... - hasSongData :: ...", flags as True or False.
    void LogInfo() const;
};

}  // namespace br
