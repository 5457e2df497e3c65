#pragma once
// Callbacks held until the frame loop's poll of a platform kind runs them, so that every notice
// of the platform reaches game code on the main thread, at a known point of the frame.
#include <functional>
#include <vector>

namespace plat {

class CallbackQueue {
public:
    void Post(std::function<void()> callback);
    // Runs the callbacks posted before this call, in order; the ones they post wait for the next.
    void RunPending();
    bool Empty() const { return pending_.empty(); }
    void Clear() { pending_.clear(); }

private:
    std::vector<std::function<void()>> pending_;
};

}  // namespace plat
