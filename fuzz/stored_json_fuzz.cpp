// JSON texts kept in the preferences: a song's backend record and the purchase log. Whatever a
// damaged or edited store holds, the record reads as an object or as nothing, and a purchase is
// still logged as one more entry of a JSON array.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/log.hpp"
#include "foundation/game_static.hpp"
#include "platform/preferences.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    static const bool installed = [] {
        plat::InstallPrefs(std::make_unique<plat::MemoryPreferences>());
        return true;
    }();
    (void)installed;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    plat::Prefs().SetString("song_info_fuzz", text);
    if (const auto record = br::GameStatic::getSongInfo("fuzz"); record && !record->is_object())
        std::abort();

    plat::Prefs().SetString("log_buy_coin_data", text);
    br::GameStatic store;
    store.logBuyCoin("pack", 1, 2, "t", 0);
    const auto log = nlohmann::json::parse(store.getLogBuyCoinData(), nullptr, false);
    if (!log.is_array() || log.empty() || !log.back().is_object()) std::abort();
    return 0;
}
