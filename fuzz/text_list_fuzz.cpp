// Feeds arbitrary bytes to the binary store's decoder: it must refuse or decode, never crash,
// and what it decodes must encode back to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/core/log.hpp"
#include "platform/files/text_list_codec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    const std::span<const std::uint8_t> bytes(data, size);
    if (auto texts = plat::DecodeTextList(bytes, "fuzz")) {
        const auto again = plat::EncodeTextList(*texts);
        if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
    }
    return 0;
}
