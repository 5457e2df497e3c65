// settings.json and its environment overrides: the bytes up to the first NUL are the file, the
// lines after it are variables ("NAME=value", the name without BEATRIVAL_). Whatever they hold,
// the numbers stay in their ranges and the description has one clean line per setting.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "platform/files/temporary_data_folder.hpp"
#include "platform/settings/operator_settings.hpp"

namespace {

bool Within(double value, double most) {
    return value >= 0 && value <= most;
}

// The lines of a description, or none when one holds a control character.
std::size_t CleanLines(const std::string& text) {
    std::size_t lines = 0;
    for (const char c : text) {
        if (c == '\n')
            ++lines;
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return 0;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Log::SetLevel(eng::LogLevel::Off);
    static plat::TemporaryDataFolder folder;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    if (!folder.Folder().WriteText(plat::OperatorSettings::kFileName, input.substr(0, split)))
        std::abort();
    std::map<std::string, std::string> variables;
    for (std::string_view rest = split == std::string_view::npos ? "" : input.substr(split + 1);
         !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? "" : rest.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        variables["BEATRIVAL_" + std::string(line.substr(0, equals))] =
            std::string(line.substr(equals + 1));
    }
    const plat::OperatorSettings s =
        plat::LoadOperatorSettings(folder.Folder(), [&](const std::string& name) {
            auto it = variables.find(name);
            return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
    if (!Within(s.adFillPercent, 100) || !Within(s.adFailurePercent, 100) ||
        !Within(s.adShowFailurePercent, 100) || !Within(s.adLoadSeconds, 3600) ||
        !Within(s.interstitialSeconds, 3600) || !Within(s.rewardedSeconds, 3600) ||
        !Within(s.httpTimeoutSeconds, 3600))
        std::abort();
    // One line per setting, as many as the defaults describe.
    static const std::size_t kSettings = CleanLines(plat::OperatorSettings{}.Describe());
    if (CleanLines(s.Describe()) != kSettings) std::abort();
    return 0;
}
