#include "foundation/play_counter.hpp"

#include "platform/preferences.hpp"

namespace br {

int PlayCounter::GetNumberTimePlaySong() {
    return plat::Prefs().GetInt(kNumberTimePlaySongKey, 0);
}

void PlayCounter::SetNumberTimePlaySong(int n) {
    plat::Prefs().SetInt(kNumberTimePlaySongKey, n);
    plat::Prefs().Save();
}

void PlayCounter::IncreaseNumberTimePlaySong() {
    SetNumberTimePlaySong(GetNumberTimePlaySong() + 1);
}

}  // namespace br
