// Dialogue texts arrive with content packs: any bytes must split into entries without a crash,
// the repaired text must be valid UTF-8, and no message may keep a carriage return.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "screens/dialog_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string repaired = br::dialog_text::RepairUtf8(text);
    if (!br::dialog_text::IsValidUtf8(repaired)) __builtin_trap();
    if (br::dialog_text::IsValidUtf8(text) && repaired != text) __builtin_trap();
    for (const std::string& line : br::dialog_text::SplitLines(repaired)) {
        const auto entry = br::dialog_text::ReadEntry(line);
        if (entry && entry->message.find('\r') != std::string::npos) __builtin_trap();
    }
    return 0;
}
