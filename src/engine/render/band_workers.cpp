/*
 * Runs one job over several row ranges at once, the calling thread taking band 0 and a waiting
 * thread each of the others. Run publishes the job under the mutex, raises the generation to wake
 * the workers, and waits until the running count is back to zero.
 */
#include "engine/render/band_workers.hpp"

#include <algorithm>

namespace eng {

BandWorkers::BandWorkers(int bands) : bands_(std::max(bands, 1)) {}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    start_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void BandWorkers::Band(int band, int& first, int& end) const {
    // Each band ends where the next begins, so no row is lost or done twice: 10 rows in 4 bands
    // split at 2, 5 and 7. The 64-bit product cannot overflow.
    first = static_cast<int>(static_cast<std::int64_t>(rows_) * band / bands_);
    end = static_cast<int>(static_cast<std::int64_t>(rows_) * (band + 1) / bands_);
}

void BandWorkers::Run(int rows, const std::function<void(int, int)>& job) {
    if (bands_ == 1 || rows < bands_) {
        job(0, rows);
        return;
    }
    if (threads_.empty()) {
        threads_.reserve(static_cast<std::size_t>(bands_ - 1));
        for (int band = 1; band < bands_; ++band)
            threads_.emplace_back([this, band] { Work(band); });
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        rows_ = rows;
        running_ = bands_ - 1;
        ++generation_;
    }
    start_.notify_all();
    int first = 0, end = 0;
    Band(0, first, end);
    job(first, end);
    std::unique_lock lock(mutex_);
    // job_ points at the caller's function, so Run must not return while a worker may still call
    // it.
    done_.wait(lock, [this] { return running_ == 0; });
    job_ = nullptr;
}

void BandWorkers::Work(int band) {
    std::uint64_t seen = 0;
    while (true) {
        const std::function<void(int, int)>* job;
        int first = 0, end = 0;
        {
            std::unique_lock lock(mutex_);
            // Comparing generations ignores stray wake-ups and lets a thread that starts late
            // still find the first job.
            start_.wait(lock, [&] { return quit_ || generation_ != seen; });
            if (quit_) return;
            seen = generation_;
            job = job_;
            Band(band, first, end);
        }
        (*job)(first, end);
        {
            std::lock_guard lock(mutex_);
            if (--running_ > 0) continue;
        }
        done_.notify_one();
    }
}

}  // namespace eng
