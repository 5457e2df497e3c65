/*
 * Settles an operation as succeeded, failed or cancelled through one shared completion step, which
 * then runs the callbacks gathered so far.
 */
#include "engine/core/async_operation.hpp"

namespace eng {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (done_) {
        callback(*this);
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    if (!cancelled_ && !failed_) progress_ = 1;
    // Moved out first, since a callback may register another, which runs at once because done_ is
    // already set.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& c : callbacks)
        c(*this);
}

void AsyncOperation::Fail() {
    failed_ = true;
    Complete();
}

void AsyncOperation::Cancel() {
    cancelled_ = true;
    Complete();
}

}  // namespace eng
