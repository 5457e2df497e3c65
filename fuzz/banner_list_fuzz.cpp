// Backend banner-list replies: any text either gives no list or a list whose every entry writes
// back as JSON that reads as the same entry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.hpp"
#include "services/banner_data.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    const auto list =
        br::ParseBannerDataList(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!list) return 0;
    for (const br::BannerData& entry : *list) {
        const auto again =
            br::ParseBannerDataList("{\"list\":[" + br::BannerDataJson(entry) + "]}");
        if (!again || again->size() != 1 || again->front() != entry) std::abort();
    }
    return 0;
}
