#pragma once
// The play counters the advertising rules read, kept in the preferences. Only the songs-played
// counter is here so far; the games-started counter and the try-week record join it with the
// rest of the progress store. Main thread only.

namespace br {

class PlayCounter {
public:
    PlayCounter() = delete;

    static constexpr const char* kNumberTimePlaySongKey = "number_time_play_song";

    // Songs played on this device.
    static int GetNumberTimePlaySong();
    // Writes n and saves the store.
    static void SetNumberTimePlaySong(int n);
    static void IncreaseNumberTimePlaySong();
};

}  // namespace br
