#pragma once
// Installs a fresh in-memory preference store for one test and puts the previous store back.
#include <memory>

#include "platform/preferences.hpp"

namespace br::testing {

class MemoryPrefsScope {
public:
    MemoryPrefsScope() {
        auto prefs = std::make_unique<plat::MemoryPreferences>();
        prefs_ = prefs.get();
        previous_ = plat::InstallPrefs(std::move(prefs));
    }
    ~MemoryPrefsScope() { plat::InstallPrefs(std::move(previous_)); }
    MemoryPrefsScope(const MemoryPrefsScope&) = delete;
    MemoryPrefsScope& operator=(const MemoryPrefsScope&) = delete;

    plat::MemoryPreferences& Prefs() { return *prefs_; }

private:
    plat::MemoryPreferences* prefs_;
    std::unique_ptr<plat::Preferences> previous_;
};

}  // namespace br::testing
