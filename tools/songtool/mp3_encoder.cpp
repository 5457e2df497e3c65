/*
 * Encodes into a temporary file beside the target, decodes it again and renames it into place once
 * its length and start match the track. EncodeMp3 runs the steps in that order, and each reports
 * failure by throwing EncodeError or passing on what its helpers throw. TemporaryFiles cleans up
 * on both ways out.
 */
#include "mp3_encoder.hpp"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <vector>

#include "audio_alignment.hpp"
#include "audio_file.hpp"

extern char** environ;

namespace songtool {

namespace {

// Runs a program with its arguments as they are: no shell, so no argument is ever reinterpreted.
void Run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawnp reads the arguments up to a null pointer. The other pointers borrow from
    // `command`, which outlives the call.
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    // The error number is the return value here; errno is not used.
    if (spawned != 0)
        throw EncodeError(fmt::format("cannot start {}: {}", command[0], std::strerror(spawned)));
    int status = 0;
    // A signal can interrupt the wait, which is then simply repeated.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            throw EncodeError(fmt::format("lost {}: {}", command[0], std::strerror(errno)));
    }
    // A child killed by a signal has no exit code and counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw EncodeError(fmt::format("{} failed (status {})", command[0], status));
    }
}

// Removes the temporary files of one encoding however it ends.
struct TemporaryFiles {
    std::vector<std::filesystem::path> paths;
    ~TemporaryFiles() {
        // With an error code remove does not throw out of the destructor, and an already renamed
        // file is no error.
        std::error_code ignored;
        for (const auto& path : paths)
            std::filesystem::remove(path, ignored);
    }
};

void CheckDecoded(const StereoBuffer& track, const std::filesystem::path& mp3) {
    const StereoBuffer decoded = ReadAudioFile(mp3);
    const double lengthError =
        std::abs(double(decoded.Frames()) - double(track.Frames())) / kSampleRate;
    if (lengthError > kMaxLengthErrorSeconds) {
        throw EncodeError(fmt::format("{}: decodes to {} frames, the track has {}", mp3.string(),
                                      decoded.Frames(), track.Frames()));
    }
    const long lag = MeasureLagFrames(track, decoded, static_cast<long>(FrameAt(0.03)));
    if (std::abs(double(lag)) / kSampleRate > kMaxStartShiftSeconds) {
        throw EncodeError(
            fmt::format("{}: decoded start is shifted by {} frames", mp3.string(), lag));
    }
}

}  // namespace

void EncodeMp3(const StereoBuffer& track, const std::filesystem::path& out,
               const std::string& lame) {
    // Both files sit in the target's directory, so the final rename stays on one file system.
    const std::filesystem::path wav = out.string() + ".part.wav";
    const std::filesystem::path mp3 = out.string() + ".part";
    TemporaryFiles temporaries{{wav, mp3}};
    WriteWav16(track, wav);
    Run({lame, "--quiet", "--noreplaygain", "-V", "2", wav.string(), mp3.string()});
    CheckDecoded(track, mp3);
    std::error_code error;
    std::filesystem::rename(mp3, out, error);
    if (error)
        throw EncodeError(fmt::format("{}: cannot be written: {}", out.string(), error.message()));
}

}  // namespace songtool
