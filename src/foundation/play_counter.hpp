#pragma once
// The two play counters that the advert spacing and the scene changes test (songs played, games
// started) and the record that the one-time rewarded try of a locked story week has been used.
// Preference keys in docs/formats.md ("Progress"). Main thread only.

namespace br {

class PlayCounter {
public:
    PlayCounter() = delete;

    // "number_time_play_song": raised whenever the battle resets for a song.
    static int GetNumberTimePlaySong();
    static void SetNumberTimePlaySong(int n);
    static void IncreaseNumberTimePlaySong();

    // "number_time_play_game": raised when a progress store is first updated and when the title
    // screen starts.
    static int GetNumberTimePlayGame();
    static void SetNumberTimePlayGame(int n);
    static void IncreaseNumberTimePlayGame();

    // True when there is no try week (a negative tryWeekId) or its try has been recorded.
    static bool IsTryWeekUsed();
    // Records tryWeekId under "TRY_WEEK_ID"; it reaches disk with the store's next save.
    static void SaveTryWeek();
};

}  // namespace br
