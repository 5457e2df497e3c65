#include "engine/core/loader_pool.hpp"

#include <algorithm>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace eng {
namespace {

// Niceness of the loaders: the main thread (at 0) wins the cores whenever it wants them.
constexpr int kBackgroundNice = 10;

void LowerThisThreadsPriority() {
#if defined(__linux__)
    // On Linux a thread's niceness is its own, set through its thread id. A refusal leaves the
    // thread at the main thread's priority, which only costs the main thread a little time.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kBackgroundNice);
#endif
}

}  // namespace

LoaderPool::LoaderPool(std::size_t threads, LoaderPriority priority) {
    threads = std::max<std::size_t>(threads, 1);
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i)
        threads_.emplace_back([this, priority] { Run(priority); });
}

LoaderPool::~LoaderPool() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(queue_);
    }
    wake_.notify_all();
    // Released outside the lock: a job's captures may be anything.
    dropped.clear();
    for (std::thread& t : threads_)
        t.join();
}

void LoaderPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::size_t LoaderPool::DefaultThreads() {
    const std::size_t hardware = std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(hardware > 1 ? hardware - 1 : 1, 1, 4);
}

void LoaderPool::Run(LoaderPriority priority) {
    if (priority == LoaderPriority::Background) LowerThisThreadsPriority();
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        job();
    }
}

}  // namespace eng
