#pragma once
// The binary store's file format: a list of texts in a small self-describing, versioned binary
// form of our own (docs/formats.md, "Binary store"), written through the data folder's atomic
// write. A damaged, truncated or unknown file reads as nothing, with a log line. Main thread.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/data_folder.hpp"

namespace plat {

inline constexpr std::uint16_t kTextListVersion = 1;

std::vector<std::uint8_t> EncodeTextList(const std::vector<std::string>& texts);
// what names the data in log lines (a file name).
std::optional<std::vector<std::string>> DecodeTextList(std::span<const std::uint8_t> bytes,
                                                       std::string_view what);

// False (with a log line) when the file could not be written; the old file then stays.
bool SaveTextList(const DataFolder& folder, const DataPath& path,
                  const std::vector<std::string>& texts);
// Nothing when the file is missing (silently) or unreadable (with a log line).
std::optional<std::vector<std::string>> LoadTextList(const DataFolder& folder,
                                                     const DataPath& path);

}  // namespace plat
