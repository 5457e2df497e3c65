#pragma once
// Files of the persistent data folder that the game downloads and reads back: charts fetched
// from the backend, house-banner pictures. A name is relative to the folder ("/" + id + ".json";
// a leading "/" is ignored); a name built from a song or week id is passed as a DataPath whose
// outside part is one checked file name, so an id can never reach outside the folder.
//
// A download is written only once its body has arrived whole (and, for a picture, decoded), in
// one write through a temporary file and a rename; a failed one (no reply, an HTTP status of 400
// or more, a cut-off body, a picture that is not one) logs the error, stores nothing and leaves
// any earlier file as it was. Addresses are logged without their user name, password or query.
// The component does nothing; every operation is static. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "platform/files/data_path.hpp"
#include "platform/http/http_client.hpp"

namespace eng {
class Texture;
struct Sprite;
namespace ui {
class Image;
}  // namespace ui
}  // namespace eng

namespace br {

class ImageDownloader : public eng::Component {
public:
    // How a download is stored: "image" decodes the picture and writes it again as PNG, "json"
    // writes the bytes as they came; any other kind stores nothing and still succeeds.
    static constexpr std::string_view kImage = "image";
    static constexpr std::string_view kJson = "json";

    // Starts the download and returns its request (0 when the address is not http or https,
    // which is refused with a log line). callback gets true once the file is stored; after a
    // failure it never runs. flag is not read.
    static plat::HttpRequestId download(const std::string& url, const plat::DataPath& name,
                                        std::string_view kind, std::function<void(bool)> callback,
                                        bool flag = false);
    // The same without a callback, and an existing file is left in place.
    static plat::HttpRequestId download(const std::string& url, const plat::DataPath& name,
                                        std::string_view kind);

    static bool isFileExist(const plat::DataPath& name);
    // The file as a sprite over the whole picture, pivot at its centre; none, with a log line,
    // when it is missing, empty or not a picture.
    static std::shared_ptr<eng::Sprite> loadSprite(const plat::DataPath& name);
    // Puts the picture of the file on the image; false when it is missing, empty or not a picture.
    static bool loadImage(eng::ui::Image& target, const plat::DataPath& path);
    // The file's text; the empty text, with one log line, when it is missing or unreadable.
    static std::string loadText(const plat::DataPath& name);
    // Writes the whole text through a temporary file and a rename, replacing the file. False,
    // with a log line, when it could not be written; the old file then stays.
    static bool writeText(const plat::DataPath& name, std::string_view text);
    // Fetches a picture into memory without storing it; callback runs only with a decoded one.
    static void LoadImgFromURL(const std::string& url,
                               std::function<void(std::shared_ptr<eng::Texture>)> callback);
};

}  // namespace br
