#pragma once
// Feeds a byte buffer to libsndfile through a local stream socket, so that libsndfile sees an
// unseekable input. For MPEG audio this matters: on a seekable input libsndfile stops reading at
// the frame count it estimated from the header, which for a VBR file without a length tag can be a
// fraction of the real length; on a stream it reads until the data ends. POSIX only (socketpair).
// Used by the decoder on whatever thread decodes; the writer runs on a thread of its own.
#include <atomic>
#include <cstddef>
#include <span>
#include <thread>

namespace eng {

class SndfileStream {
public:
    explicit SndfileStream(std::span<const std::byte> bytes);
    ~SndfileStream();
    SndfileStream(const SndfileStream&) = delete;
    SndfileStream& operator=(const SndfileStream&) = delete;

    // The reading end, or -1 when no stream could be made. Stays owned by this object.
    int ReadDescriptor() const { return readFd_; }
    // Bytes handed to the reader so far.
    std::size_t BytesSent() const { return sent_.load(std::memory_order_relaxed); }

private:
    void Feed();

    std::span<const std::byte> bytes_;
    int readFd_ = -1;
    int writeFd_ = -1;
    std::atomic<std::size_t> sent_{0};
    std::thread writer_;
};

}  // namespace eng
