#include "platform/console/fd_line_reader.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/log.hpp"

namespace plat {
namespace {

// Bounds the work of one frame when a lot of input waits.
constexpr int kMaxReadsPerPoll = 16;

}  // namespace

FdLineReader::FdLineReader(int fd) : fd_(fd) {}

void FdLineReader::ReadLines(std::vector<std::string>& lines) {
    for (int i = 0; i < kMaxReadsPerPoll && !closed_; ++i) {
        // poll with no time-out says whether a read would wait; the descriptor itself is left
        // as it is (it may be shared with a terminal or a parent process).
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            if (ready < 0) closed_ = true;
            break;
        }
        if (p.revents & POLLNVAL) {
            closed_ = true;
            break;
        }
        if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) break;
        char buffer[4096];
        const ssize_t got = ::read(fd_, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) {
            closed_ = true;
            Finish(lines);
            break;
        }
        Take(buffer, static_cast<std::size_t>(got), lines);
    }
}

void FdLineReader::Take(const char* data, std::size_t size, std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == '\n') {
            if (!discarding_) {
                if (!partial_.empty() && partial_.back() == '\r') partial_.pop_back();
                lines.push_back(std::move(partial_));
            }
            partial_.clear();
            discarding_ = false;
        } else if (!discarding_) {
            if (partial_.size() == kMaxLineLength) {
                eng::Log::Warning("Console :: input line longer than {} bytes dropped",
                                  kMaxLineLength);
                partial_.clear();
                discarding_ = true;
            } else {
                partial_ += c;
            }
        }
    }
}

void FdLineReader::Finish(std::vector<std::string>& lines) {
    if (!discarding_ && !partial_.empty()) lines.push_back(std::move(partial_));
    partial_.clear();
}

}  // namespace plat
