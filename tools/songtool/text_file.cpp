/*
 * Replaces a file in one step: the text goes to a sibling name first, and only a completely
 * written file is renamed over the target, so a failed write leaves an older target as it was.
 */
#include "text_file.hpp"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace songtool {

void WriteTextFileAtomically(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path temporary = path.string() + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes the buffer before the check, so an error that shows up late, such as a
        // full disk, is still caught.
        file.close();
        if (!file) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    }
}

}  // namespace songtool
