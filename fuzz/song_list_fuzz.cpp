// Song lists: any text must load without a crash, keeping only songs that have an id.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.hpp"
#include "foundation/song_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const br::SongData::ParseResult result = br::SongData::Parse(text, "fuzz");
    for (const auto& song : result.songData.listSong) {
        if (!song || song->id.empty()) std::abort();
    }
    return 0;
}
