#include "engine/audio/sndfile_stream.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace eng {

SndfileStream::SndfileStream(std::span<const std::byte> bytes) : bytes_(bytes) {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return;
    readFd_ = fds[0];
    writeFd_ = fds[1];
    writer_ = std::thread([this] { Feed(); });
}

SndfileStream::~SndfileStream() {
    // Shutting the reading end down wakes a writer blocked on a reader that stopped early.
    if (readFd_ >= 0) shutdown(readFd_, SHUT_RDWR);
    if (writer_.joinable()) writer_.join();
    if (readFd_ >= 0) close(readFd_);
    if (writeFd_ >= 0) close(writeFd_);
}

void SndfileStream::Feed() {
    std::size_t offset = 0;
    while (offset < bytes_.size()) {
        // MSG_NOSIGNAL: a reader that went away gives EPIPE here, never a SIGPIPE for the process.
        const ssize_t n =
            send(writeFd_, bytes_.data() + offset, bytes_.size() - offset, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        offset += static_cast<std::size_t>(n);
        sent_.store(offset, std::memory_order_relaxed);
    }
    shutdown(writeFd_, SHUT_WR);
}

}  // namespace eng
