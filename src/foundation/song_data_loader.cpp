/*
 * Teaches the resource system to build a SongData from a .json file by reading the whole file into
 * memory and handing it to SongData::Parse.
 */
#include "foundation/song_data_loader.hpp"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/core/resources.hpp"
#include "foundation/song_data.hpp"

namespace br {

void RegisterSongDataLoader() {
    eng::Resources::RegisterLoader<SongData>(
        {".json"}, [](const std::filesystem::path& file) -> std::shared_ptr<SongData> {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                // Only a file that cannot be opened gives null; one with malformed text still
                // gives an asset, with an empty song list.
                eng::Log::Error("Song list :: cannot read {}", file.string());
                return nullptr;
            }
            std::ostringstream text;
            text << in.rdbuf();
            // Problems are logged by the reader; what could be read is kept.
            return std::make_shared<SongData>(
                SongData::Parse(text.str(), file.filename().string()).songData);
        });
}

}  // namespace br
