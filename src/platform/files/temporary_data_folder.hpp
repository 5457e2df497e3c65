#pragma once
// A fresh data folder under the system's temporary folder, installed as plat::Data() while it
// lives and deleted with everything in it at the end: the data folder of tests and tools.
// Main thread only.
#include <filesystem>
#include <memory>

#include "platform/files/data_folder.hpp"

namespace plat {

class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    ~TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    // The folder itself, also when a test has installed another in the meantime.
    const DataFolder& Folder() const { return *folder_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<DataFolder> folder_;
    std::unique_ptr<DataFolder> previous_;
};

}  // namespace plat
