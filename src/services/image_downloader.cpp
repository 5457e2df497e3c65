#include "services/image_downloader.hpp"

#include "engine/core/log.hpp"
#include "platform/files/data_folder.hpp"

namespace br {

bool ImageDownloader::isFileExist(const plat::DataPath& name) {
    return plat::Data().Exists(name);
}

std::string ImageDownloader::loadText(const plat::DataPath& name) {
    // The data folder logs a file it cannot read or a refused name; a missing file is quiet
    // there, so it is logged here.
    if (name.IsValid() && !plat::Data().Exists(name)) {
        eng::Log::Info("Could not find file :: {}", name.Text());
        return {};
    }
    return plat::Data().ReadText(name).value_or(std::string());
}

bool ImageDownloader::writeText(const plat::DataPath& name, std::string_view text) {
    return plat::Data().WriteText(name, text);
}

}  // namespace br
