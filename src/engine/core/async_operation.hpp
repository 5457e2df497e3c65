#pragma once
// A piece of work that finishes over several frames (a scene or resource load). Routines can
// await it; callers poll progress. Main thread only.
#include <functional>
#include <vector>

namespace eng {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // True when the operation was dropped before it finished (a newer scene load replaced it).
    bool IsCancelled() const { return cancelled_; }
    // A failed operation is done, with nothing to show for it.
    bool Failed() const { return failed_; }

    // Called once, when the operation is done (at once if it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    void SetProgress(float p) { progress_ = p; }
    void Complete();
    void Fail();
    void Cancel();

private:
    float progress_ = 0;
    bool done_ = false;
    bool cancelled_ = false;
    bool failed_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace eng
