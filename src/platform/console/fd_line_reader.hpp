#pragma once
// Console lines from a file descriptor (standard input in headless runs, a pipe in tests): each
// read takes only what has already arrived, so the frame loop never waits on it. Lines end at
// "\n" ("\r\n" too); a last line without one counts once the other end closes.
// Main thread only.
#include <string>
#include <vector>

#include "platform/console/debug_console.hpp"

namespace plat {

class FdLineReader : public ConsoleLineSource {
public:
    static constexpr std::size_t kMaxLineLength = 4096;

    // Reads from fd without owning it.
    explicit FdLineReader(int fd);

    void ReadLines(std::vector<std::string>& lines) override;
    // True once the other end has closed (or reading failed): nothing more will come.
    bool IsClosed() const { return closed_; }

private:
    void Take(const char* data, std::size_t size, std::vector<std::string>& lines);
    void Finish(std::vector<std::string>& lines);

    int fd_;
    bool closed_ = false;
    bool discarding_ = false;
    std::string partial_;
};

}  // namespace plat
