#pragma once
// Files of the persistent data folder that the game downloads and reads back: charts fetched
// from the backend, house-banner pictures. A name is relative to the folder ("/" + id + ".json";
// a leading "/" is ignored); a name built from a song or week id is passed as a DataPath whose
// outside part is one checked file name, so an id can never reach outside the folder. The
// component does nothing; every operation is static. Main thread only.
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "platform/files/data_path.hpp"

namespace br {

class ImageDownloader : public eng::Component {
public:
    static bool isFileExist(const plat::DataPath& name);
    // The file's text; the empty text, with one log line, when it is missing or unreadable.
    static std::string loadText(const plat::DataPath& name);
    // Writes the whole text through a temporary file and a rename, replacing the file. False,
    // with a log line, when it could not be written; the old file then stays.
    static bool writeText(const plat::DataPath& name, std::string_view text);
};

}  // namespace br
