#pragma once
// A few background threads that run queued jobs in the order they came (the asset loader's
// decodes). A battle preloads dozens of assets at once: a thread for each would compete with the
// main thread for the cores, where a few, at a lower scheduling priority than the main thread,
// leave its frames their time. When the pool ends, jobs still queued are dropped unrun (what they
// hold is released) and running ones are waited for. Submit from any thread.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

enum class LoaderPriority { Normal, Background };

class LoaderPool {
public:
    // `threads` is at least 1. Background threads run niced where the platform allows it.
    explicit LoaderPool(std::size_t threads, LoaderPriority priority = LoaderPriority::Background);
    ~LoaderPool();
    LoaderPool(const LoaderPool&) = delete;
    LoaderPool& operator=(const LoaderPool&) = delete;

    void Submit(std::function<void()> job);
    std::size_t Threads() const { return threads_.size(); }

    // A pool's size on this machine: one hardware thread is left to the main thread, and a few
    // loaders are enough to keep the disk and the decoders busy (at most 4, at least 1).
    static std::size_t DefaultThreads();

private:
    void Run(LoaderPriority priority);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace eng
