#pragma once
// The song-list asset: the songs in authoring order and the event definition (used only by an
// event's own list). Read from JSON text (docs/formats.md, "Song list"). Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/event_data.hpp"
#include "foundation/song.hpp"

namespace br {

class SongData {
public:
    // Shared: every holder of a song sees the same record.
    std::vector<std::shared_ptr<Song>> listSong;
    EventData eventData;

    struct ParseResult;

    // Reads a song list. Problems are logged as warnings naming `source` and listed in the result;
    // what could be read is kept: a song with a bad member keeps its other members, a song without
    // an id or that is not an object is dropped, and text that is not a JSON object gives an empty
    // list.
    static ParseResult Parse(std::string_view json, std::string_view source);

    // Appends a song made by the full constructor: not free, not online, with chart and vocals.
    void AddSong(std::string songName, std::string fileId, std::string singer, std::string id);
    void ClearSongs();
};

struct SongData::ParseResult {
    SongData songData;
    std::vector<std::string> problems;

    bool Ok() const { return problems.empty(); }
};

}  // namespace br
