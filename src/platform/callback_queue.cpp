/*
 * Holds posted callbacks, dropping empty ones, and runs them in batches.
 */
#include "platform/callback_queue.hpp"

#include <utility>

namespace plat {

void CallbackQueue::Post(std::function<void()> callback) {
    if (callback) pending_.push_back(std::move(callback));
}

void CallbackQueue::RunPending() {
    std::vector<std::function<void()>> running;
    // Swapping first lets a callback Post without invalidating this loop.
    running.swap(pending_);
    for (auto& callback : running)
        callback();
}

}  // namespace plat
