// Remote tuning texts: any text applied to any key must leave every ruled field within its rule.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.hpp"
#include "foundation/game_config.hpp"
#include "foundation/remote_tuning.hpp"

// Byte 0 picks the key and the rest is the text. The tuned fields are static, so what one input
// sets is still there when the next one runs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    if (size == 0) return 0;
    const auto keys = br::RemoteTuningKeys();
    const br::RemoteTuningKey& entry = keys[data[0] % keys.size()];
    br::ApplyRemoteText(entry, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    using G = br::GameConfig;
    // Written as !(x > 0) so that NaN aborts too, which x <= 0 would let through.
    if (!(G::defaultBoxSpeed > 0) || !(G::defaultBoxSize > 0) || G::maxHealth <= 0 ||
        G::maxHealthLongNote <= 0 || G::numBeatChangeFocusCharacter <= 0 ||
        G::beatsSwitchCharacter <= 0 || G::defaultDifficultyMode < 0 ||
        G::defaultDifficultyMode > 2) {
        std::abort();
    }
    return 0;
}
