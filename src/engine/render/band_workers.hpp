#pragma once
// A few threads that share out one job over horizontal bands of a picture: Run splits the rows
// into one band per thread, the caller drawing the first, and returns once every band is done.
// Drawing a frame is bound by reading its pictures from memory, so bands drawn side by side
// finish the frame in a fraction of the time one thread takes. The threads start with the first
// Run and wait between frames; Run allocates nothing. Run from one thread at a time.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class BandWorkers {
public:
    // bands: how many bands (and threads, the caller's included) a Run uses, at least 1.
    explicit BandWorkers(int bands);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int Bands() const { return bands_; }
    // job(first, end) for the rows [first, end) of each band of [0, rows).
    void Run(int rows, const std::function<void(int first, int end)>& job);

private:
    void Work(int band);
    void Band(int band, int& first, int& end) const;

    const int bands_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    const std::function<void(int, int)>* job_ = nullptr;
    int rows_ = 0;
    std::uint64_t generation_ = 0;
    int running_ = 0;
    bool quit_ = false;
};

}  // namespace eng
