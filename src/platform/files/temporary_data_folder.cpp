/*
 * Creates a uniquely named folder and swaps it in as the global one; at the end the previous
 * folder returns before the tree is deleted.
 */
#include "platform/files/temporary_data_folder.hpp"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace plat {

TemporaryDataFolder::TemporaryDataFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "beatrival-data-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    root_ = pattern;
    folder_ = std::make_unique<DataFolder>(root_);
    // A second object on the same root, because installing gives up ownership while folder_ must
    // stay usable.
    previous_ = InstallDataFolder(std::make_unique<DataFolder>(root_));
}

TemporaryDataFolder::~TemporaryDataFolder() {
    InstallDataFolder(std::move(previous_));
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

}  // namespace plat
