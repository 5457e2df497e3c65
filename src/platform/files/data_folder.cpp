/*
 * Maps checked relative paths to places under one root folder and does the blocking file work
 * there. Calls that take a path go through Resolve first, so a refused path ends the call before
 * the disk is touched. Reads share ReadFile, and writes share WriteAtomically, which makes missing
 * folders, fills a temporary neighbour and renames it over the target. Temporary names carry one
 * prefix, and List hides whatever starts with it. The folder in use sits in one slot behind Data()
 * and InstallDataFolder().
 */
#include "platform/files/data_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/log.hpp"
#include "platform/service_slot.hpp"

namespace plat {
namespace {

namespace fs = std::filesystem;

// Unfinished writes live under this prefix next to their target.
constexpr std::string_view kTemporaryPrefix = ".~";

// A refused outside name may hold NUL or control bytes; the log shows them as "?".
std::string Printable(std::string_view text) {
    std::string out(text);
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and would
    // turn into "?" too.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

bool WriteAll(int fd, std::span<const char> data) {
    // One write may take only part of the data: if 60 of 100 bytes go out, the next round offers
    // the other 40. A call interrupted by a signal is simply repeated.
    while (!data.empty()) {
        ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data = data.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is durable only once the folder's entry is on disk too.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // No failure is reported from here, because the rename has already put the new content in
    // place.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

template <class Bytes>
std::optional<Bytes> ReadFile(const fs::path& file, const std::string& shown) {
    std::error_code ec;
    // A missing file is an ordinary answer and stays silent; a folder or other non-file under that
    // name is logged.
    if (!fs::is_regular_file(file, ec)) {
        if (fs::exists(file, ec)) eng::Log::Warning("Data folder :: not a file: {}", shown);
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        eng::Log::Warning("Data folder :: cannot read {}: {}", shown, std::strerror(errno));
        return std::nullopt;
    }
    Bytes bytes;
    char buffer[64 * 1024];
    // The last, short block makes read() report failure although bytes arrived, so gcount()
    // decides. A 100 KiB file comes as 64 KiB, then 36 KiB through gcount(), then 0, which ends
    // the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    // Reaching the end sets the fail bit as well, so only the bad bit tells a real read error from
    // a normal finish.
    if (in.bad()) {
        eng::Log::Warning("Data folder :: read of {} failed", shown);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {}

fs::path DataFolder::DefaultRoot() {
    // An unset, empty or relative value falls through to HOME; with no HOME either, the result is
    // relative to the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return fs::path(xdg) / "beatrival";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "beatrival";
}

std::optional<fs::path> DataFolder::Resolve(const DataPath& path) const {
    if (!path.IsValid()) {
        eng::Log::Warning("Data folder :: refused the name \"{}\"", Printable(path.Text()));
        return std::nullopt;
    }
    // Text() of a valid path never starts with "/", which matters here: joining an absolute path
    // would drop root_ altogether. The root is returned apart, since joining an empty text would
    // add a trailing separator.
    return path.IsRoot() ? root_ : root_ / path.Text();
}

bool DataFolder::Exists(const DataPath& path) const {
    auto file = Resolve(path);
    std::error_code ec;
    return file && fs::exists(*file, ec);
}

std::optional<std::string> DataFolder::ReadText(const DataPath& path) const {
    auto file = Resolve(path);
    // The root is a valid path but a folder, so there is nothing to read.
    if (!file || path.IsRoot()) return std::nullopt;
    return ReadFile<std::string>(*file, path.Text());
}

std::optional<std::vector<std::uint8_t>> DataFolder::ReadBytes(const DataPath& path) const {
    auto file = Resolve(path);
    if (!file || path.IsRoot()) return std::nullopt;
    return ReadFile<std::vector<std::uint8_t>>(*file, path.Text());
}

bool DataFolder::WriteText(const DataPath& path, std::string_view text) const {
    return WriteAtomically(path, std::span<const char>(text.data(), text.size()));
}

bool DataFolder::WriteBytes(const DataPath& path, std::span<const std::uint8_t> bytes) const {
    return WriteAtomically(
        path, std::span<const char>(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool DataFolder::WriteAtomically(const DataPath& path, std::span<const char> data) const {
    auto file = Resolve(path);
    if (!file) return false;
    if (path.IsRoot()) {
        eng::Log::Warning("Data folder :: cannot write the folder itself");
        return false;
    }
    if (!MakeFolder(path.Parent())) return false;

    const fs::path folder = file->parent_path();
    // The temporary file must be in the target's own folder, as rename() cannot cross file
    // systems. "MusicData/x.mp3" is first written as "MusicData/.~x.mp3." plus six characters,
    // which mkostemp() writes over the X's in this string; the rename and unlink below use the
    // finished name.
    std::string temporary =
        (folder / (std::string(kTemporaryPrefix) + std::string(path.Name()) + ".XXXXXX")).string();
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        eng::Log::Warning("Data folder :: cannot write {}: {}", path.Text(), std::strerror(errno));
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    // Saved at once, because close() and unlink() may overwrite errno before it is logged.
    int error = ok ? 0 : errno;
    // The descriptor is closed on failure too, but an error from close() counts only if nothing
    // failed earlier.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temporary.c_str(), file->c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        eng::Log::Warning("Data folder :: cannot write {}: {}", path.Text(),
                          std::strerror(error ? error : EIO));
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool DataFolder::Delete(const DataPath& path) const {
    auto file = Resolve(path);
    if (!file) return false;
    std::error_code ec;
    // Removing something that does not exist is no error, so deleting a missing file returns true.
    fs::remove(*file, ec);
    if (ec) eng::Log::Warning("Data folder :: cannot delete {}: {}", path.Text(), ec.message());
    return !fs::exists(*file, ec);
}

bool DataFolder::DeleteTree(const DataPath& path) const {
    auto file = Resolve(path);
    // The root is refused, since this call would otherwise wipe the whole data folder.
    if (!file || path.IsRoot()) return false;
    std::error_code ec;
    fs::remove_all(*file, ec);
    if (ec) eng::Log::Warning("Data folder :: cannot delete {}: {}", path.Text(), ec.message());
    return !fs::exists(*file, ec);
}

bool DataFolder::ReplaceFolder(const DataPath& from, const DataPath& to) const {
    auto source = Resolve(from);
    auto target = Resolve(to);
    if (!source || !target || to.IsRoot() || !MakeFolder(to.Parent())) return false;
    // The old folder steps aside under a temporary name first, so a reader finds the old one
    // or the new one whole.
    fs::path aside = *target;
    // The name stays beside the target, so the rename remains in one folder: "packs/w1" steps
    // aside to "packs/.~w1.old".
    aside.replace_filename(std::string(kTemporaryPrefix) + std::string(to.Name()) + ".old");
    std::error_code ec;
    // A folder left from an interrupted call would block the rename, which cannot replace a folder
    // that has entries.
    fs::remove_all(aside, ec);
    if (fs::exists(*target, ec)) fs::rename(*target, aside, ec);
    // Skipped when the old folder could not step aside; the target is then still in its place.
    if (!ec) fs::rename(*source, *target, ec);
    if (ec) {
        eng::Log::Warning("Data folder :: cannot put {} in place: {}", to.Text(), ec.message());
        std::error_code ignored;
        // Only an empty place gets the old folder back. A separate error code is used, so the
        // rollback does not disturb the one already logged.
        if (!fs::exists(*target, ignored) && fs::exists(aside, ignored))
            fs::rename(aside, *target, ignored);
        return false;
    }
    // The new folder is in place by now, so failing to remove the old one does not fail the call;
    // the next replacement tries again.
    fs::remove_all(aside, ec);
    SyncFolder(target->parent_path());
    return true;
}

std::vector<std::string> DataFolder::List(const DataPath& folder) const {
    std::vector<std::string> names;
    auto dir = Resolve(folder);
    std::error_code ec;
    if (!dir || !fs::is_directory(*dir, ec)) return names;
    for (const auto& entry : fs::directory_iterator(*dir, ec)) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(kTemporaryPrefix)) names.push_back(std::move(name));
    }
    // Directory order is unspecified, so sorting gives callers a stable list.
    std::sort(names.begin(), names.end());
    return names;
}

bool DataFolder::MakeFolder(const DataPath& folder) const {
    auto dir = Resolve(folder);
    if (!dir) return false;
    std::error_code ec;
    // Folders that already exist are no error here.
    fs::create_directories(*dir, ec);
    if (ec || !fs::is_directory(*dir, ec)) {
        eng::Log::Warning("Data folder :: cannot make the folder {}: {}",
                          folder.IsRoot() ? root_.string() : folder.Text(),
                          ec ? ec.message() : "a file is in the way");
        return false;
    }
    return true;
}

namespace {

ServiceSlot<DataFolder>& Slot() {
    // Being local, the slot is built on the first call, so it does not depend on the order in
    // which files initialise their statics.
    static ServiceSlot<DataFolder> slot(
        [] { return std::make_unique<DataFolder>(DataFolder::DefaultRoot()); });
    return slot;
}

}  // namespace

DataFolder& Data() {
    return Slot().Get();
}

// References taken from Data() before this call still mean the previous folder, so they last only
// as long as the returned pointer is kept.
std::unique_ptr<DataFolder> InstallDataFolder(std::unique_ptr<DataFolder> folder) {
    return Slot().Install(std::move(folder));
}

}  // namespace plat
