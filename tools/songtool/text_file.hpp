#pragma once
// Text output for the content tools: written to a temporary name beside the target and renamed,
// so a reader never sees a half-written file.
#include <filesystem>
#include <string_view>

namespace songtool {

// Throws std::runtime_error naming the path when the file cannot be written.
void WriteTextFileAtomically(const std::filesystem::path& path, std::string_view text);

}  // namespace songtool
