#pragma once
// The one log line a "not available" stand-in writes the first time it is used, so that a run
// says once which platform kinds it goes without. Main thread only.
#include <string>
#include <string_view>

namespace plat {

class UnavailableNotice {
public:
    explicit UnavailableNotice(std::string_view kind) : kind_(kind) {}
    void Log();

private:
    std::string kind_;
    bool logged_ = false;
};

}  // namespace plat
