#pragma once
// A fresh folder under the system's temporary folder for the files a test writes, named after
// the process (test processes run side by side) and removed with everything in it at the end.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace eng::testing {

class TempFolder {
public:
    explicit TempFolder(const std::string& prefix) {
        path_ = std::filesystem::temp_directory_path() /
                (prefix + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

}  // namespace eng::testing
