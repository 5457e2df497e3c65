#pragma once
// Song lists as resources: after RegisterSongDataLoader, Resources::Load<SongData>("data/songs")
// reads and parses assets/data/songs.json once, and every scene that asks for the same path
// shares the one asset and its song records. Main thread only.

namespace br {

void RegisterSongDataLoader();

}  // namespace br
